/*
 * Turns a souvenir's number into its picture and its table entry into the title and bonus text
 * that cards and pops show. A picture comes from the animal named in the Pro table or, without
 * one, from the list below. SouvenirView then sets the picture, puts the shadow under it and zooms
 * both together.
 */
#include "management/souvenirs.h"

#include "data/pro.h"
#include "management/animal_pictures.h"
#include "ui/widgets.h"

#include <algorithm>

namespace kelp {

namespace {

struct OwnPicture {
    int souvenir;
    std::string_view sprite;
};

// A souvenir whose fishIndex is 0 needs an entry here, or it gets an empty sprite. The search is
// linear, so the order is free.
constexpr OwnPicture ownPictures[]{
    {4, "コウテイペンギンa"},
    {5, "コウテイペンギン子a"},
    {8, "ガラス細工_ミズクラゲ"},
    {15, "アシカボール"},
    {18, "開運おさかなオブジェ_G"},
    {19, "開運おさかなオブジェ_P"},
    {20, "開運おさかなオブジェ_S"},
    {21, "ガラス細工_ベタ"},
    {32, "ガラス細工_ハチェットフィッシュ"},
    {33, "ガラス細工_クリオネ"},
    {34, "ガラス細工_プラチナエンゼル"},
    {36, "ハリセンボール"},
    {38, "ダンゴウオまんじゅう_抹茶"},
    {39, "ダンゴウオまんじゅう_芋"},
    {40, "ダンゴウオまんじゅう_桜"},
    {46, "ガラス細工_グラスフィッシュ"},
    {50, "スーパープレミアムゴールデンフィッシュ像"},
    {64, "ミニチュアガラス細工_ミミイカ"},
    {75, "クリスマスオーナメント_スノー"},
    {77, "ミニチュアガラス細工_シクリッド"},
    {78, "オサガメドール"},
    {80, "クリスマスオーナメント_ノーマル"},
    {87, "コンペイトウゼリー_メロン味"},
    {88, "コンペイトウゼリー_オレンジ味"},
    {89, "コンペイトウゼリー_ラムネ味"},
    {90, "ミニチュアガラス細工_ランプアイ"},
    {100, "スーパープレミアムプラチナフィッシュ像"},
};

} // namespace

Sprite souvenirSprite(int souvenir) {
    // An animal takes precedence: with a fishIndex other than 0 the list is not searched.
    if (const int animal = Pro::Instance().bonusItems[souvenir].fishIndex; animal != 0)
        return animalSprite(animal);
    const auto own = std::ranges::find(ownPictures, souvenir, &OwnPicture::souvenir);
    return own == std::end(ownPictures) ? Sprite() : Sprite::named(own->sprite);
}

std::string souvenirTitle(const BonusItemData& data) {
    return data.name2.empty() ? data.name1 : data.name1 + "\n" + data.name2;
}

std::string souvenirBonusText(const BonusItemData& data) {
    return fmt::format("Sales +{}%", data.bonusPer);
}

void SouvenirView::show(int souvenir) const {
    const Sprite sprite = souvenirSprite(souvenir);
    CharaImage->setSprite(sprite);
    // Centres the shadow on the picture's foot: 36 high gives -18. Its size follows the width, so
    // 50 wide gives 40 by 8.
    Shadow->setY(sprite.height() * -0.5f);
    Shadow->setSize(Vec2{0.8f, 0.16f} * sprite.width());
    // The zoom goes on the parent, so the shadow, measured in the picture's own units, keeps its
    // proportion.
    CharaImageBase->setScale(ui::zoomToFit(sprite, box, box.y / 36.0f));
}

} // namespace kelp
