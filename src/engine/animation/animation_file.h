#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

// The contents of one .anim file: a tree of parts and the animations that move it. docs/content.md gives the format.
// Coordinates are those of the drawings (y down, degrees clockwise); times are seconds.
struct AnimationFile {
    // The numbers that a track can move.
    enum Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, PropertyCount };
    enum class Curve { Smooth, Linear, In, Out, Step };

    struct Part {
        std::string name;
        int parent = -1;
        std::string cell;     // a sprite's name
        std::string instance; // "FILE:ANIMATION"
        float atX = 0, atY = 0;
        float pivotX = 0, pivotY = 0;
        std::array<float, PropertyCount> rest{0, 0, 0, 1, 1, 1};
        bool visible = true;
    };

    template <class Value>
    struct Key {
        float time;
        Value value;
        Curve curve = Curve::Step; // along which the value is reached
    };

    // What one animation does to one part. Keys are in order of time.
    struct Tracks {
        std::array<std::vector<Key<float>>, PropertyCount> numbers;
        std::vector<Key<bool>> visible;
        std::vector<Key<std::string>> cell;
    };

    struct Animation {
        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<Tracks> tracks; // one for each part
        std::vector<Key<std::string>> userData;
    };

    // A part at one moment, relative to its parent.
    struct Pose {
        std::array<float, PropertyCount> numbers;
        bool visible;
        const std::string* cell;
    };

    std::vector<Part> parts; // in drawing order
    std::vector<Animation> animations;
    // By name: the sprite of each cell.
    using CellMap = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, CellMap, std::less<>> cellMaps;

    // Throws std::runtime_error, naming `fileName` and the line, at the first mistake.
    static AnimationFile parse(std::string_view text, std::string_view fileName);

    // -1 if there is no such part.
    int findPart(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;

    Pose sample(const Animation& animation, int part, float time) const;
};

} // namespace kelp
