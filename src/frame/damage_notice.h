#pragma once

#include "frame/singleton.h"

#include <filesystem>
#include <functional>

namespace kelp {

class Text;

// The window that tells the player, at launch, what a damaged save has lost and where the file as it was is kept. It
// lies over every scene and stays through scene changes until the player closes it, and meanwhile it takes every
// touch, so nothing beneath can be tapped.
class DamageNotice : public Singleton<DamageNotice> {
public:
    // As many lines as the window has room for: five values, "and N more" and one for the game's own records.
    static constexpr std::size_t mostLines = 7;

    Handle<Node> Pop;
    Handle<Node> BG;
    Handle<Node> PopItems;
    Handle<Text> Headline;
    // `mostLines` of them; those that a notice does not use are hidden.
    std::vector<Handle<Text>> Lines;
    Handle<Text> CopyPath;
    Handle<Node> CloseButton;

    // Takes the place of one that is showing, and of its `onClosed`. Lines past `mostLines` are left out. `onClosed`
    // runs once, when the player closes it.
    void show(std::string headline, std::vector<std::string> lines, std::filesystem::path copy,
              std::function<void()> onClosed);
    bool isOpen() const;

protected:
    void onWake() override;

private:
    void buildLayout();
    // Sets the texts and fits the window around them.
    void fill(std::string headline, const std::vector<std::string>& lines, const std::filesystem::path& copy);
    void OnCloseButton();
    Task fadeIn();
    Task fadeOut();

    std::function<void()> closedCallback;
    bool isClosing = false;
};

// The lines in which `path` fits `width`, as `widthOf` measures text: broken only after a "/", so that no folder's
// name is split, unless one name is longer than a line by itself.
std::vector<std::string> breakPath(std::string_view path, float width,
                                   const std::function<float(std::string_view)>& widthOf);

} // namespace kelp
