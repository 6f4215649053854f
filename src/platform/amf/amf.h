#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Reads Action Message Format, versions 0 and 3, in which the earlier edition kept its records. The input is not
// trusted: lengths, references, depth and the size after expanding references are all bounded, and cycles are refused.
namespace kelp::amf {

struct Container;

// A byte array.
struct Bytes {
    std::string data;
};

// Null and undefined are both std::monostate. Dates are doubles (milliseconds since 1970) and XML is text.
using Value =
    std::variant<std::monostate, bool, std::int32_t, double, std::string, Bytes, std::shared_ptr<const Container>>;

// Entries are in file order. Those of an array are named "0", "1" and so on.
struct Container {
    enum class Kind {
        Object,
        Table, // a dictionary, or an array with named elements
        Array, // a dense array or a vector
    };

    Kind kind = Kind::Object;
    std::vector<std::pair<std::string, Value>> entries;
};

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads one bare object; its first byte tells the version. Gives nothing for a null, and throws Error for all else.
std::optional<Container> readObject(std::string_view bytes);
// The same, but a file that cannot be read to its end throws std::filesystem::filesystem_error instead.
std::optional<Container> readObjectFile(const std::filesystem::path& file);

// The container that `value` holds, or null.
const Container* asContainer(const Value& value);
// The other way round.
Value share(Container container);

} // namespace kelp::amf
