/*
 * Reads one AMF0 or AMF3 object from bytes or a file into a tree of shared, constant containers.
 * readObject() picks the version from the first byte and lets a Reader walk the input, value by
 * value, with value0() or value3(). Containers pass through remember(), which gives them a place
 * in a reference table, and recall() returns them from there. Input that is malformed, too deep or
 * too heavy ends in an Error; a Reader is not usable after that, as its counters are not restored.
 */
#include "platform/amf/amf.h"

#include "engine/core/file_stream.h"

#include <algorithm>
#include <bit>
#include <cerrno>

namespace kelp::amf {
namespace {

// Nested reads all pass through remember(), so this also bounds the recursion: the 33rd level
// throws.
constexpr int MAX_DEPTH = 32;
constexpr std::size_t MAX_FILE_SIZE = 8 << 20;
// References let a small file stand for a huge tree, so the tree is weighed as if written out in full: each value
// weighs VALUE_WEIGHT and each text its length.
constexpr std::size_t MAX_WEIGHT = 8 << 20;
// Allows at most 8388608 / 64 = 131072 values, fewer once texts are counted.
constexpr std::size_t VALUE_WEIGHT = 64;

enum class Amf0 : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    Xml = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

enum class Amf3 : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
    Dictionary = 0x11,
};

// Nothing is reserved from a declared length: every element must be paid for with input, so a false length runs into
// the end of the file.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    // Only objects and arrays take a place in objects0. A switch to AMF3 holds for the one value
    // that follows, which uses the AMF3 tables.
    Value value0() {
        charge(VALUE_WEIGHT);
        const auto marker = static_cast<Amf0>(bigEndian(1));
        switch (marker) {
        case Amf0::Number: return real();
        case Amf0::Boolean: return bigEndian(1) != 0;
        case Amf0::String: return text(bigEndian(2));
        case Amf0::LongString:
        case Amf0::Xml: return text(bigEndian(4));
        case Amf0::Null:
        case Amf0::Undefined:
        case Amf0::Unsupported: return {};
        case Amf0::Reference: return recall(objects0, bigEndian(2));
        case Amf0::Date: {
            const double time = real();
            take(2); // an unused time zone
            return time;
        }
        case Amf0::Object:
        case Amf0::TypedObject:
        case Amf0::EcmaArray: return remember(objects0, [&] { return object0(marker); });
        case Amf0::StrictArray:
            return remember(objects0, [&] { return array(bigEndian(4), [&] { return value0(); }); });
        case Amf0::SwitchToAmf3: return value3();
        default: throw Error("unknown AMF0 type");
        }
    }

    Value value3() {
        charge(VALUE_WEIGHT);
        const auto marker = static_cast<Amf3>(bigEndian(1));
        switch (marker) {
        case Amf3::Undefined:
        case Amf3::Null: return {};
        case Amf3::False: return false;
        case Amf3::True: return true;
        // Moves the sign bit of the 29 up to bit 31 and back, which copies it into the top bits:
        // 0x1FFFFFFF becomes -8 and then -1.
        case Amf3::Integer: return static_cast<std::int32_t>(u29() << 3) >> 3;
        case Amf3::Double: return real();
        case Amf3::String: return string3();
        default: break;
        }
        if (marker > Amf3::Dictionary)
            throw Error("unknown AMF3 type");
        // The types left all begin with a header whose low bit tells a new value from a reference:
        // 6 recalls entry 3, while 7 reads a new value and passes 3 on as its length, count or
        // flags.
        const std::uint32_t header = u29();
        if (!(header & 1))
            return recall(objects3, header >> 1);
        return remember(objects3, [&] { return complex3(marker, header >> 1); });
    }

private:
    // A value that later ones may refer to. It has no value while it is still being read.
    struct Referent {
        std::optional<Value> value;
        // What the contents weigh, without the value's own VALUE_WEIGHT.
        std::size_t weight = 0;
        // The levels it takes up, itself included: 1 if nothing is nested in it.
        int height = 0;
    };

    struct Traits {
        bool isDynamic = false;
        std::vector<std::string> members;
    };

    // All of the Reader's input is consumed here, so this one check keeps every read within the
    // data. The result is a view into the caller's bytes.
    std::string_view take(std::size_t count) {
        if (count > rest.size())
            throw Error("the data ends too soon");
        const auto bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    // Takes up to 8 bytes, the highest first: 01 02 gives 258. Without the cast, a byte from 0x80
    // on could be negative as a char and spoil the bits above it.
    std::uint64_t bigEndian(std::size_t size) {
        std::uint64_t value = 0;
        for (const char byte : take(size))
            value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    double real() { return std::bit_cast<double>(bigEndian(8)); }

    // Charges and checks the length before copying, so a false length throws without allocating.
    std::string text(std::size_t length) {
        charge(length);
        return std::string(take(length));
    }

    // Up to three bytes of seven bits and a continuation flag, then one of eight.
    std::uint32_t u29() {
        // 81 00 gives 1 << 7 | 0 = 128. Four bytes hold 3 * 7 + 8 = 29 bits.
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const auto byte = static_cast<std::uint32_t>(bigEndian(1));
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        return value << 8 | static_cast<std::uint32_t>(bigEndian(1));
    }

    void charge(std::size_t amount) {
        weight += amount;
        if (weight > MAX_WEIGHT)
            throw Error("the data is too large");
    }

    void reach(int level) {
        if (level > MAX_DEPTH)
            throw Error("the data is nested too deeply");
        deepest = std::max(deepest, level);
    }

    // Reserves the place before reading, because containers are numbered in the order in which
    // they begin, and an outer one comes before those inside it. The place stays empty until the
    // read is done, which is how recall() notices a container that refers to itself.
    template <class Read>
    Value remember(std::vector<Referent>& table, Read read) {
        const std::size_t index = table.size();
        table.emplace_back();
        const std::size_t weightBefore = weight;
        // Starts afresh to measure this container alone; the outer maximum is merged back at the
        // end. With one container inside another, the inner gets 2 - 1 = 1 and the outer 2 - 0 =
        // 2.
        const int deepestBefore = std::exchange(deepest, 0);
        reach(++depth);
        Value value = read();
        --depth;
        // Goes by index, since nested reads may have grown the table and moved its entries.
        table[index] = {value, weight - weightBefore, deepest - depth};
        reach(deepestBefore);
        return value;
    }

    Value recall(const std::vector<Referent>& table, std::size_t index) {
        const Referent& referent = lookUp(table, index);
        if (!referent.value)
            throw Error("an object contains itself");
        // The reference's own marker has already paid VALUE_WEIGHT, so an array of two numbers
        // costs 64 + 128 each time, written out or recalled.
        charge(referent.weight);
        // A tree of height 3 recalled at depth 30 would reach level 33 and is refused.
        reach(depth + referent.height);
        return *referent.value;
    }

    template <class T>
    static const T& lookUp(const std::vector<T>& table, std::size_t index) {
        if (index >= table.size())
            throw Error("a reference leads nowhere");
        return table[index];
    }

    // Names the elements "0", "1" and so on, whatever the container already holds.
    template <class Read>
    void appendElements(Container& container, std::size_t count, Read readElement) {
        for (std::size_t i = 0; i < count; ++i)
            container.entries.emplace_back(std::to_string(i), readElement());
    }

    template <class Read>
    Value array(std::size_t count, Read readElement) {
        Container container{Container::Kind::Array, {}};
        appendElements(container, count, readElement);
        return share(std::move(container));
    }

    Value object0(Amf0 marker) {
        Container container;
        if (marker == Amf0::TypedObject)
            take(bigEndian(2)); // the class name
        if (marker == Amf0::EcmaArray) {
            container.kind = Container::Kind::Table;
            take(4); // a count, which is only a hint
        }
        // An empty name ends the list, and the end marker must follow it. Repeated names stay
        // separate entries.
        for (std::string name; !(name = text(bigEndian(2))).empty();)
            container.entries.emplace_back(name, value0());
        if (static_cast<Amf0>(bigEndian(1)) != Amf0::ObjectEnd)
            throw Error("an object has no end marker");
        return share(std::move(container));
    }

    std::string string3() {
        const std::uint32_t header = u29();
        if (!(header & 1)) {
            const std::string& known = lookUp(strings3, header >> 1);
            // A short reference yields a full copy, so its length is charged again.
            charge(known.size());
            return known;
        }
        std::string value = text(header >> 1);
        // Empty texts take no index in the format; storing one would shift all later references.
        if (!value.empty())
            strings3.push_back(value);
        return value;
    }

    void appendNamed3(Container& container) {
        for (std::string name; !(name = string3()).empty();)
            container.entries.emplace_back(name, value3());
    }

    // Whatever is read here has a place in objects3, dates and texts included. The header has lost
    // its reference bit and means a length, a count or flags, depending on the type; a date
    // ignores it.
    Value complex3(Amf3 marker, std::uint32_t header) {
        switch (marker) {
        case Amf3::Date: return real();
        case Amf3::XmlDocument:
        case Amf3::Xml: return text(header);
        case Amf3::ByteArray: return Bytes{text(header)};
        case Amf3::Array: return array3(header);
        case Amf3::Object: return object3(header);
        case Amf3::Dictionary: return dictionary3(header);
        default: return vector3(marker, header);
        }
    }

    Value array3(std::uint32_t denseCount) {
        Container container;
        appendNamed3(container);
        // Has to be decided before the dense elements are added, while any entry is still a named
        // one. One name "a" and two dense elements give a table of "a", "0" and "1".
        container.kind = container.entries.empty() ? Container::Kind::Array : Container::Kind::Table;
        appendElements(container, denseCount, [&] { return value3(); });
        return share(std::move(container));
    }

    Value vector3(Amf3 marker, std::uint32_t count) {
        take(1); // whether the length is fixed
        if (marker == Amf3::ObjectVector) {
            string3(); // the element class
            return array(count, [&] { return value3(); });
        }
        // These elements have no markers and bypass value3(), so they are charged here. Unsigned
        // ones become doubles, because the upper half of their range does not fit an int32.
        return array(count, [&]() -> Value {
            charge(VALUE_WEIGHT);
            if (marker == Amf3::IntVector)
                return static_cast<std::int32_t>(bigEndian(4));
            return marker == Amf3::UintVector ? static_cast<double>(bigEndian(4)) : real();
        });
    }

    // Bit 0 tells new traits from a reference, bit 1 a private encoding, bit 2 dynamic members;
    // the rest counts the fixed ones. A header of 21 (binary 10101) means new, dynamic traits with
    // two members.
    Traits traits3(std::uint32_t header) {
        if (!(header & 1)) {
            const Traits& known = lookUp(knownTraits, header >> 1);
            for (const auto& member : known.members)
                charge(member.size());
            return known;
        }
        if (header & 2)
            throw Error("an object has a private encoding");
        string3(); // the class name
        Traits traits{(header & 4) != 0, {}};
        for (std::uint32_t i = 0; i < header >> 3; ++i) {
            charge(VALUE_WEIGHT);
            traits.members.push_back(string3());
        }
        // Stored before the object's values are read, so objects nested in it can already refer to
        // these traits.
        knownTraits.push_back(traits);
        return traits;
    }

    Value object3(std::uint32_t header) {
        // A copy, because nested objects may add traits and move the table's entries. The fixed
        // members' values come first, in the order of their names, then the dynamic pairs.
        const Traits traits = traits3(header);
        Container container;
        for (const auto& member : traits.members)
            container.entries.emplace_back(member, value3());
        if (traits.isDynamic)
            appendNamed3(container);
        return share(std::move(container));
    }

    Value dictionary3(std::uint32_t count) {
        take(1); // whether the keys are weak
        Container container{Container::Kind::Table, {}};
        // Integer keys turn into text, so 5 and "5" give two entries with the same name.
        for (std::uint32_t i = 0; i < count; ++i) {
            const Value key = value3();
            if (const auto* name = std::get_if<std::string>(&key))
                container.entries.emplace_back(*name, value3());
            else if (const auto* number = std::get_if<std::int32_t>(&key))
                container.entries.emplace_back(std::to_string(*number), value3());
            else
                throw Error("a dictionary key is neither text nor an integer");
        }
        return share(std::move(container));
    }

    std::string_view rest;
    std::size_t weight = 0;
    int depth = 0;
    int deepest = 0; // the lowest level reached inside the container being read
    std::vector<Referent> objects0;
    std::vector<Referent> objects3;
    std::vector<std::string> strings3;
    std::vector<Traits> knownTraits;
};

} // namespace

// Returns nothing for a null or undefined value and throws for anything else that is not an object
// or a table. Bytes after the first value are not looked at.
std::optional<Container> readObject(std::string_view bytes) {
    if (bytes.empty())
        throw Error("there is no data");
    // No marker of an object or a null means one of those in the other version too.
    const auto first = static_cast<Amf3>(bytes.front());
    const bool isAmf3 = first == Amf3::Object || first == Amf3::Null || first == Amf3::Undefined;
    Reader reader(bytes);
    const Value value = isAmf3 ? reader.value3() : reader.value0();
    if (std::holds_alternative<std::monostate>(value))
        return std::nullopt;
    const Container* container = asContainer(value);
    if (!container || container->kind == Container::Kind::Array)
        throw Error("the data is not an object");
    // Copies the container, as the tree that holds it ends with this function; nested containers
    // stay shared.
    return *container;
}

std::optional<Container> readObjectFile(const std::filesystem::path& file) {
    const auto size = std::filesystem::file_size(file);
    // Checked before the buffer is allocated. Failures of the file itself surface as
    // filesystem_error, those of its contents as Error.
    if (size > MAX_FILE_SIZE)
        throw Error("the file is too large");
    std::string bytes(size, '\0');
    errno = 0; // a file that shrank meanwhile sets none
    if (!InputFile(file).read(bytes.data(), static_cast<std::streamsize>(size)))
        throw std::filesystem::filesystem_error("cannot read", file,
                                                std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
    return readObject(bytes);
}

// Constant because references make several places of a tree point to the same container.
Value share(Container container) {
    return std::make_shared<const Container>(std::move(container));
}

// Null if the value holds no container. The pointer is valid only while some value still shares
// the container.
const Container* asContainer(const Value& value) {
    const auto* shared = std::get_if<std::shared_ptr<const Container>>(&value);
    return shared ? shared->get() : nullptr;
}

} // namespace kelp::amf
