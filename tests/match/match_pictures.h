#pragma once
// The picture tree of a run: a pic folder in a temp directory with one solid colour
// per file, some entries without a file, some damaged files, and logo files of every
// kind an operator might pick. Every colour is used once, so a pixel tells which
// file an overlay box shows.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace match_test {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};
std::string describe(const std::optional<Colour>& colour);

// What a file would show: its colour when it decodes, nothing otherwise.
using Shows = std::optional<Colour>;

// Names that no list holds. The first two have a picture in every folder, as a director
// adds a new character; the others hold a separator and must read as the empty entry,
// although a file sits where a separator would lead.
inline constexpr std::array<const char*, 4> unlistedNames{"newchar", "新角色", "sub/newchar", "sub\\newchar"};

enum class LogoKind { Picture, Huge, Missing, Damaged, NotUtf8Name };

class PictureTree {
public:
    explicit PictureTree(std::mt19937& random);
    ~PictureTree();
    PictureTree(const PictureTree&) = delete;
    PictureTree& operator=(const PictureTree&) = delete;

    std::string root() const { return root_.string(); }
    // What the program reads for folder ("surban") + entry now.
    Shows shows(const std::string& folder, const std::string& entry) const;
    // A new colour, a damaged file or no file for one entry, as a director replacing
    // pictures while the program runs would leave it.
    void replace(std::mt19937& random, const std::string& folder, const std::string& entry);

    struct Logo {
        std::string path;
        std::vector<std::uint8_t> bytes;  // what the program must read from it
        Shows shows;
    };
    Logo logo(std::mt19937& random, LogoKind kind);

private:
    Colour nextColour();
    void writeSolid(const std::filesystem::path& path, int width, int height, Colour colour);
    void writeDamaged(const std::filesystem::path& path);
    std::filesystem::path root_;
    std::map<std::string, Shows> files_;  // folder/entry, only for files present
    int nextColour_ = 0;
    std::vector<Logo> logos_;
};

}  // namespace match_test
