#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace platform {

/// A fault in a settings or data file. Its message reads "file:line: key: what is wrong".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The full path of a file under the game's `data/` folder, which lies beside the programs' folder.
std::string DataPath(std::string_view relative);
/// A whole file; throws DataError when it cannot be read.
std::string ReadTextFile(const std::string& path);

/// A value of a TOML file that knows where it stands, so that whatever is wrong with it throws a clear DataError.
/// Asking for a key that is absent gives a node that does not exist: reading it throws, the `Or` forms fall back.
class DataNode {
public:
    /// A file under `data/`.
    static DataNode Load(std::string_view relative) { return LoadFile(DataPath(relative)); }
    static DataNode LoadFile(const std::string& path) { return Parse(ReadTextFile(path), path); }
    static DataNode Parse(std::string_view text, const std::string& fileName);

    bool Exists() const;
    explicit operator bool() const { return Exists(); }
    DataNode operator[](std::string_view key) const;
    /// An array's elements, or a table's values in the file's order; none when the node does not exist.
    std::vector<DataNode> Items() const;
    /// The key that this value stands under in its table.
    const std::string& Key() const;
    /// This table with every key that it lacks, at any depth, taken from `base`.
    DataNode Over(const DataNode& base) const;

    /// Whether this is `false`, with which a file switches off a table or value that it would inherit.
    bool IsFalse() const;
    bool Bool() const;
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    /// A finite number.
    float Float(float min = -kInfinity, float max = kInfinity) const;
    std::string String() const;
    std::vector<float> Floats() const;
    Vec2 Vector2() const;
    Vec3 Vector3() const;
    /// An array of [x, y] pairs.
    std::vector<Vec2> Points() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color Colour() const;
    /// The position of this text among `names`.
    int OneOf(const std::vector<std::string_view>& names) const;

    bool BoolOr(bool fallback) const { return Exists() ? Bool() : fallback; }
    int IntOr(int fallback) const { return Exists() ? Int() : fallback; }
    float FloatOr(float fallback) const { return Exists() ? Float() : fallback; }
    std::string StringOr(std::string_view fallback) const { return Exists() ? String() : std::string(fallback); }

    /// Refuses this value with the reason given.
    [[noreturn]] void Fail(std::string_view problem) const;

    struct Value;

private:
    explicit DataNode(std::shared_ptr<const Value> value) : value(std::move(value)) {}
    template <class T>
    const T& As(std::string_view expected) const;

    std::shared_ptr<const Value> value;
};

}  // namespace platform
