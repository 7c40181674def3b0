/*
 * Reads TOML into an unchanging tree of values that know their file, line and dotted path, and
 * hands out typed contents. Parse converts the whole tree at once; after that, nodes share its
 * values by pointer. Looking up a missing key is no error: it gives an absent node, and the typed
 * readers fail only when one of them is asked for its content. Those readers go through As and
 * Fail, so their errors name the place in the file.
 */
#include "platform/core/data_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include <fmt/format.h>
#include <toml++/toml.h>

namespace platform {

// One value of the tree. An empty content (monostate) means that the key is absent, which is how
// lookups report a missing key without a null pointer.
struct DataNode::Value {
    using Children = std::vector<std::shared_ptr<const Value>>;
    // Two separate types over the same vector, so that the variant can tell a list from a table.
    struct Array : Children {};
    struct Table : Children {};

    std::string file;
    unsigned line = 0;
    std::string path;  ///< the dotted key from the top of the file
    std::string key;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Table> content;

    // Makes a child without content. It takes over the parent's line, so an error about a missing
    // key points at the table that should hold it. Under "car", the key "mass" gets the path
    // "car.mass".
    Value Child(std::string_view childKey) const {
        return {file, line, fmt::format("{}{}{}", path, path.empty() ? "" : ".", childKey), std::string(childKey)};
    }
};

namespace {

using Value = DataNode::Value;

// Fills in the given value, which already carries its file, path and key, and works down through
// the children.
std::shared_ptr<const Value> Convert(const toml::node& node, Value value) {
    value.line = node.source().begin.line;
    if (const auto* table = node.as_table()) {
        Value::Table children;
        for (const auto& [key, child] : *table) children.push_back(Convert(child, value.Child(key.str())));
        // The library keeps tables sorted by key; sorting by line brings back the order of the
        // file. Being stable, it leaves keys that share a line in key order.
        std::ranges::stable_sort(children, {}, [](const auto& child) { return child->line; });
        value.content = std::move(children);
    } else if (const auto* array = node.as_array()) {
        Value::Array children;
        for (const auto& child : *array)
            children.push_back(Convert(child, {value.file, 0, fmt::format("{}[{}]", value.path, children.size())}));
        value.content = std::move(children);
    } else if (const auto* flag = node.as_boolean()) {
        value.content = flag->get();
    } else if (const auto* whole = node.as_integer()) {
        value.content = whole->get();
    } else if (const auto* real = node.as_floating_point()) {
        value.content = real->get();
    } else {
        value.content = node.value_or(std::string());
    }
    return std::make_shared<const Value>(std::move(value));
}

/// What stands before the equals sign on a line, to name the key of a syntax error.
std::string KeyOnLine(std::string_view text, unsigned line) {
    std::istringstream lines{std::string(text)};
    std::string current, key;
    while (line-- > 0) std::getline(lines, current);
    // Reading one word drops the indentation and the space before the equals sign: "  speed = 3"
    // gives "speed".
    std::istringstream(current.substr(0, current.find('='))) >> key;
    return key;
}

}  // namespace

std::string DataPath(std::string_view relative) {
    // Goes up from the executable's folder to its sibling: /opt/game/bin/run leads to
    // /opt/game/data. It is worked out once, on the first call.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
    return folder / relative;
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(path + ": cannot be read");
    std::ostringstream contents;
    // An empty file sets a failure flag on this stream, but the result is still an empty string.
    contents << file.rdbuf();
    return std::move(contents).str();
}

DataNode DataNode::Parse(std::string_view text, const std::string& fileName) {
    try {
        // The top value has an empty path and key, so its children's paths begin without a dot.
        return DataNode(Convert(toml::parse(text), {fileName}));
    } catch (const toml::parse_error& error) {
        const unsigned line = error.source().begin.line;
        throw DataError(fmt::format("{}:{}: {}: {}", fileName, line, KeyOnLine(text, line), error.description()));
    }
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}: {}", value->file, value->line, value->path, problem));
}

// The common gate of the typed readers: it tells a missing key from one of the wrong type. The
// reference points into the shared value, so it must not outlive the nodes that hold it.
template <class T>
const T& DataNode::As(std::string_view expected) const {
    const T* content = std::get_if<T>(&value->content);
    if (!content) Fail(Exists() ? fmt::format("expected {}", expected) : "is missing");
    return *content;
}

bool DataNode::Exists() const { return !std::holds_alternative<std::monostate>(value->content); }
const std::string& DataNode::Key() const { return value->key; }

// Lookups can be chained through absent nodes, and the path keeps growing for a later message. A
// node that exists but is no table fails at once.
DataNode DataNode::operator[](std::string_view key) const {
    if (Exists())
        for (const auto& child : As<Value::Table>("a table"))
            if (child->key == key) return DataNode(child);
    return DataNode(std::make_shared<const Value>(value->Child(key)));
}

// Works on tables and lists alike, and gives nothing for an absent node. Any other content fails.
std::vector<DataNode> DataNode::Items() const {
    if (!Exists()) return {};
    const Value::Children* children = std::get_if<Value::Table>(&value->content);
    if (!children) children = &As<Value::Array>("a list");
    std::vector<DataNode> items;
    for (const auto& child : *children) items.push_back(DataNode(child));
    return items;
}

// Lays this node over a base, key by key and at every depth. The base's keys come first, in its
// order: {a=1, b=2} over {b=5, c=3} gives b=2, c=3, a=1. Lists and plain values are replaced
// whole.
DataNode DataNode::Over(const DataNode& base) const {
    if (!Exists()) return base;
    // A plain false wins over an inherited table, so a file can switch off what its base defines.
    if (IsFalse() || !std::holds_alternative<Value::Table>(base.value->content)) return *this;
    Value::Table children;
    for (const DataNode& inherited : base.Items()) children.push_back((*this)[inherited.Key()].Over(inherited).value);
    for (const auto& own : As<Value::Table>("a table"))
        if (!base[own->key]) children.push_back(own);
    // The merged table reports errors at this node's place, while inherited children keep the file
    // and line of the base.
    return DataNode(std::make_shared<const Value>(Value{value->file, value->line, value->path, value->key, children}));
}

// The type is tested first, since Bool would fail on an absent node or on other content.
bool DataNode::IsFalse() const { return std::holds_alternative<bool>(value->content) && !Bool(); }
bool DataNode::Bool() const { return As<bool>("true or false"); }
std::string DataNode::String() const { return As<std::string>("a text"); }

int DataNode::Int(int min, int max) const {
    const std::int64_t number = As<std::int64_t>("a whole number");
    // Compared in 64 bits before the cast, so a huge number is reported instead of wrapping into
    // the range.
    if (number < min || number > max) Fail(fmt::format("{} is not between {} and {}", number, min, max));
    return static_cast<int>(number);
}

float DataNode::Float(float min, float max) const {
    // Whole numbers are accepted too, so 3 need not be written as 3.0.
    const auto* whole = std::get_if<std::int64_t>(&value->content);
    const auto number = whole ? static_cast<float>(*whole) : static_cast<float>(As<double>("a number"));
    // TOML can spell nan, which would pass both comparisons below.
    if (!std::isfinite(number)) Fail("expected a finite number");
    if (number < min || number > max) Fail(fmt::format("{} is not between {} and {}", number, min, max));
    return number;
}

std::vector<float> DataNode::Floats() const {
    std::vector<float> numbers;
    // Each item is read as a node of its own, so an error names the element, such as "size[1]".
    for (const auto& item : As<Value::Array>("a list of numbers")) numbers.push_back(DataNode(item).Float());
    return numbers;
}

Vec2 DataNode::Vector2() const {
    const std::vector<float> numbers = Floats();
    if (numbers.size() != 2) Fail("expected two numbers");
    return {numbers[0], numbers[1]};
}

Vec3 DataNode::Vector3() const {
    const std::vector<float> numbers = Floats();
    if (numbers.size() != 3) Fail("expected three numbers");
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<Vec2> DataNode::Points() const {
    std::vector<Vec2> points;
    for (const auto& item : As<Value::Array>("a list of points")) points.push_back(DataNode(item).Vector2());
    return points;
}

Color DataNode::Colour() const {
    const std::optional<Color> color = Color::Parse(String());
    if (!color) Fail("expected a colour such as \"#FF8800\"");
    return *color;
}

// Returns the position within the list, so the order of the names matters to the caller.
int DataNode::OneOf(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, String());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

}  // namespace platform
