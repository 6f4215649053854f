#pragma once

#include "ui/pop_window.h"

namespace kelp {

class GachaPop;
class Image;
class stage1;
class TankTheme;
class Text;

// What a DX capsule held when it was not a new animal: a theme, or a duplicate and the money that it fetched. It is
// filled in at the draw and opened when the capsule has been; closing it ends the play.
class GachaGetPop : public PopWindow {
public:
    static GachaGetPop& build(Node& parent);

    Handle<Text> CloseButton_Text;

    // ---- A theme
    Handle<Node> Acces;
    Handle<Text> A_GetText;
    Handle<Text> ExpText;
    Handle<kelp::TankTheme> TankTheme;
    Handle<Node> BigTheme;
    Handle<Image> BigThemeImg;

    // ---- A duplicate, and its story in three rows: at home, in the van, paid for
    Handle<Node> BFish;
    Handle<Text> B_GetText;
    Handle<Text> B_NameText;
    Handle<Text> MoneyText;
    // Each lies in a node of its own, which is scaled so that the animal fits that node's rectangle.
    Handle<Image> B_GetItem;
    Handle<Image> B_Image1;
    Handle<Image> B_Image2;
    Handle<Node> B_Item1;
    Handle<Node> B_Item2;
    Handle<Node> B_Item3;

    Handle<GachaPop> gachaPop;
    Handle<stage1> st1Obj;

    void SetAInfo(int themeNo, const std::string& itemName, bool isBig);
    // Also pays for the duplicate.
    void SetBInfo(int charaIndex);

    void OnCloseButton() override;

protected:
    void setUp() override { closeSound = "CoinSE"; }
    void onOpened() override;
    void onOpening() override;
    void onClosed() override;

private:
    void showAnimal(int charaIndex);
};

} // namespace kelp
