/*
 * Feeds hand-made bytes to the AMF reader, which takes both AMF0 and AMF3. Well-formed objects are
 * printed as text by Printer and compared with what is expected. Malformed ones must end in an
 * amf::Error whose message names the trouble, whether they are cut short, refer to nothing,
 * contain themselves, or grow far beyond their size in the file.
 */
#include "platform/amf/amf.h"

#include "support/amf_bytes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kelp {
namespace {

using namespace amf_bytes;

// Objects in braces, tables in angle brackets and arrays in square ones; doubles end in "d".
struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(double value) const { return fmt::format("{}d", value); }
    std::string operator()(const amf::Bytes& value) const { return "bytes:" + value.data; }
    // Containers within containers come through here and so print recursively.
    std::string operator()(const std::shared_ptr<const amf::Container>& value) const { return (*this)(*value); }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
    std::string operator()(const amf::Container& container) const {
        std::string text;
        for (const auto& [key, value] : container.entries)
            text += (text.empty() ? "" : " ") + key + "=" + std::visit(*this, value);
        const int kind = static_cast<int>(container.kind);
        // The kind serves as an index into both strings, so the enumeration must keep the order
        // object, table, array.
        return "{<["[kind] + text + "}>]"[kind];
    }
};

std::string read(const std::string& file) {
    // A null at the top is no error, but gives no object.
    const auto object = amf::readObject(file);
    return object ? Printer{}(*object) : "nothing";
}

// Integers hold seven bits a byte, highest first: 0x81, 0x00 is 1 * 128 + 0 = 128. Strings,
// objects and traits are numbered as they appear, and later members refer back to them: "text"
// yields the first name, "int", and "again" yields the list. Inserting a member earlier can shift
// these numbers.
const std::string everyAmf3Type = object3(
    name3("int") + bytes({0x04, 0x81, 0x00}) + name3("neg") + bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF}) + name3("real") +
    bytes({0x05}) + real(1.5) + name3("text") + bytes({0x06, 0x00}) + name3("list") +
    bytes({0x09, 0x05, 0x01, 0x03, 0x00}) + name3("again") + bytes({0x09, 0x02}) + name3("mixed") +
    bytes({0x09, 0x03}) + name3("k") + bytes({0x02, 0x01, 0x04, 7}) + name3("sealed") + bytes({0x0A, 0x13}) +
    name3("Point") + name3("x") + bytes({0x04, 1}) + name3("same") + bytes({0x0A, 0x05, 0x04, 2}) + name3("ints") +
    bytes({0x0D, 0x03, 0, 0xFF, 0xFF, 0xFF, 0xFE}) + name3("map") + bytes({0x11, 0x03, 0, 0x04, 9, 0x01}) +
    name3("date") + bytes({0x08, 0x01}) + real(5) + name3("raw") + bytes({0x0C}) + name3("ab"));

// The member "three" changes over to AMF3 for its value.
const std::string everyAmf0Type =
    object0(name0("n") + bytes({0x00}) + real(3) + name0("s") + bytes({0x02}) + name0("hi") + name0("list") +
            bytes({0x0A, 0, 0, 0, 2, 0x01, 1, 0x06}) + name0("again") + bytes({0x07, 0, 1}) + name0("ecma") +
            bytes({0x08, 0, 0, 0, 1}) + name0("0") + bytes({0x05, 0, 0, 0x09}) + name0("date") + bytes({0x0B}) +
            real(5) + bytes({0, 0}) + name0("three") + bytes({0x11, 0x04, 7}));

TEST(Amf, ReadsBothVersions) {
    EXPECT_EQ(read(everyAmf3Type), "{int=128 neg=-1 real=1.5d text=int list=[0=true 1=null] again=[0=true 1=null] "
                                   "mixed=<k=false 0=7> sealed={x=1} same={x=2} ints=[0=-2] map=<9=null> date=5d "
                                   "raw=bytes:ab}");
    EXPECT_EQ(read(everyAmf0Type),
              "{n=3d s=hi list=[0=true 1=null] again=[0=true 1=null] ecma=<0=null> date=5d three=7}");
    EXPECT_EQ(read(bytes({0x01})), "nothing");
    EXPECT_EQ(read(bytes({0x05})), "nothing");
}

// Arrays that each hold the one before them `copies` times, by reference.
std::string chainOfArrays(int length, int copies) {
    std::string members = name3("a") + bytes({0x09, 0x01, 0x01});
    for (int i = 1; i < length; ++i) {
        // An odd number means that the array follows here, with its length in the bits above: 10
        // copies give 21. It has to fit in one byte below 0x80, so at most 63 copies will do.
        members += name3("a") + bytes({0x09, copies * 2 + 1, 0x01});
        // An even number is a reference. The outer object is number 0 and the first array number
        // 1, so i * 2 points to the array just before this one. This too must stay below 0x80,
        // which limits the chain to 64 arrays.
        for (int copy = 0; copy < copies; ++copy)
            members += bytes({0x09, i * 2});
    }
    return object3(members);
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

TEST(Amf, RefusesHostileFiles) {
    const std::string key0 = name0("a");
    const std::string key3 = name3("a");
    const std::string longest = bytes({0xFF, 0xFF, 0xFF, 0xFF});
    // The three length bytes make 1 * 16384 + 0 * 128 + 1 = 16385, which is 8192 * 2 + 1: a text
    // of 8192 bytes that follows here.
    const std::string longText = bytes({0x06, 0x81, 0x80, 0x01}) + std::string(8192, 'x');
    // Small files can stand for huge ones. In the chain of 20 arrays with 10 copies, the last
    // stands for 10^19 empty arrays, and 5000 references of three bytes to the long text stand for
    // about 41 MB. So the limit has to count what references expand to.
    const std::pair<std::string, const char*> cases[] = {
        {"", "no data"},
        {bytes({0x02}) + name0("text"), "not an object"},
        {object3(key3 + bytes({0x42})), "unknown"},
        {object3(key3 + bytes({0x06}) + longest), "too large"},
        {object0(key0 + bytes({0x0C}) + longest), "too large"},
        {object3(key3 + bytes({0x09}) + longest + bytes({0x01})), "ends too soon"},
        {object3(key3 + bytes({0x0F}) + longest + bytes({0})), "ends too soon"},
        {bytes({0x03}) + key0 + bytes({0x0A}) + longest, "ends too soon"},
        {bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}), "ends too soon"},
        {object3(key3 + bytes({0x06, 0x10})), "leads nowhere"},
        {object3(key3 + bytes({0x0A, 0x10})), "leads nowhere"},
        {object3(key3 + bytes({0x0A, 0x11})), "leads nowhere"},
        {object0(key0 + bytes({0x07, 0, 9})), "leads nowhere"},
        {object3(key3 + bytes({0x0A, 0x00})), "contains itself"},
        {object0(key0 + object0(key0 + bytes({0x07, 0, 0}))), "contains itself"},
        {bytes({0x0A, 0x07}) + name3("Secret"), "private encoding"},
        {repeated(bytes({0x03}) + key0, 100'000), "too deeply"},
        {object3(key3 + repeated(bytes({0x09, 0x03, 0x01}), 100'000)), "too deeply"},
        {chainOfArrays(60, 1), "too deeply"},
        {chainOfArrays(20, 10), "too large"},
        {object3(key3 + longText + repeated(bytes({0x00, 0x06, 0x02}), 5000)), "too large"},
    };
    for (const auto& [file, complaint] : cases) {
        try {
            amf::readObject(file);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test.
            ADD_FAILURE() << "expected: " << complaint;
        } catch (const amf::Error& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, error.what());
        }
    }
}

TEST(Amf, EveryTruncationIsRefusedAndNoChangedByteDoesWorse) {
    for (const std::string& file : {everyAmf3Type, everyAmf0Type}) {
        for (std::size_t at = 0; at < file.size(); ++at) {
            // Covers each proper beginning of the file, the empty one included.
            EXPECT_THROW(amf::readObject(file.substr(0, at)), amf::Error) << at;
            // A fresh copy for each position, so that just one byte differs from the good file.
            std::string changed = file;
            for (const int byte : {0x00, 0x01, 0x03, 0x07, 0x09, 0x0A, 0x10, 0x11, 0x7F, 0xFF}) {
                changed[at] = static_cast<char>(byte);
                try {
                    amf::readObject(changed);
                } catch (const amf::Error&) {
                    // As good an end as a result; any other exception fails the test.
                }
            }
        }
    }
}

} // namespace
} // namespace kelp
