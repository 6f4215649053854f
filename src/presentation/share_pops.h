#pragma once

#include "ui/share_pop_base.h"

namespace kelp {

class ShowItem;
class TankContainer;

// Shares a screenshot, with a word of praise from the guide. Its opener hides the controls for the picture, and this
// pop brings them back as it closes.
class SharePop : public SharePopBase {
public:
    static SharePop& build(Node& parent);

    Handle<Text> SerifText;
    // What the opener hides. Each may be left unset.
    Handle<Node> UpperUI;
    Handle<Node> LowerUI;
    Handle<TankContainer> tc;
    Handle<ShowItem> showItem;

    // `isCompIn` is for the picture of a finished collection.
    void SetImage(Picture screenshot, bool isCompIn);

protected:
    void setUp() override;
    void onOpening() override;
    void onClosing() override;

private:
    bool isComp = false;
};

// Shares the game's postcard, from the settings.
class SettingSharePop : public SharePopBase {
public:
    static SettingSharePop& build(Node& parent);

    Sprite ShareSp;

protected:
    void setUp() override;

private:
    // The name and the animals on it.
    std::vector<Layer> postcardLayers;
};

} // namespace kelp
