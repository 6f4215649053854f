/*
 * Builds one share pop after another on the current scene's ad layer, fills it with sample data,
 * and checks the text it hands over and the picture it writes. expectToShare holds the whole
 * course, and the calls differ in the pop, the phrase, the background and the set-up. The expected
 * size comes from the background sprite, so no sizes are written here.
 */
#include "presentation_test.h"

#include "ads/fortune_game.h"
#include "fishing/share_pops.h"
#include "frame/scene_template.h"
#include "main_tank/show/share_pop.h"
#include "management/animal_pictures.h"
#include "management/capsules/share_pop.h"
#include "management/collection_book.h"
#include "management/gift_share_pops.h"
#include "ui/pop_layout.h"

namespace kelp {
namespace {

// The title's and the settings' pops have their own tests, and so has the way to each of these.
class SharePops : public PresentationTest {
protected:
    // The background must be the sprite that the pop uses as its paper, since its size is what the
    // written picture is compared with. The set-up runs before the window opens.
    template <class Pop>
    void expectToShare(const std::string& phraseAndTag, const Sprite& background, const auto& setUp) {
        SCOPED_TRACE(phraseAndTag);
        Handle<Pop> pop;
        SceneController::Instance().currentScene()->adLayer->instantiate(
            "Holder", [&](Node& holder) { pop = ui::addSharePop<Pop>(holder, "Trial"); });
        // Clears the picture of the call before, which would otherwise look like one written by
        // the early tap below. Removing a file that does not exist is no error.
        std::filesystem::remove(dataFolder() / "myImage.png");
        setUp(*pop);
        pop->ShowWindow();
        // Comes straight after ShowWindow, while the pop is still opening, and must write nothing.
        // The second tap, a second later, is the one that counts.
        tapOn("Trial/PopItems/ShareButton");
        wait(1);
        EXPECT_FALSE(std::filesystem::exists(dataFolder() / "myImage.png"));
        use("Trial/PopItems/ShareButton");
        const Picture paper = background.toPicture();
        expectShared(phraseAndTag, paper.width(), paper.height());
        // The next call builds its pop under the same name, so this one has to be out of the way
        // first.
        use("Trial/PopItems/CloseButton");
    }
};

TEST_F(SharePops, EachWritesItsPictureAndHandsOverItsText) {
    startOnFloor(SaveKind::Middle);
    const auto art = [](const char* name) { return Sprite::named(name); };
    const Sprite fish = animalSprite(1);
    expectToShare<NewSharePop>("I caught a Bream!\r#kelpwick", art("share_new_catch"),
                               [&](auto& pop) { pop.SetFish("Bream", fish); });
    expectToShare<ObjeSharePop>("I caught a Golden Boot and found a Buoy!\r#kelpwick", art("share_find"),
                                [&](auto& pop) { pop.SetItem("Buoy", fish); });
    // Here the fish itself is the paper, so the picture has to be as large as the fish's sprite.
    expectToShare<ResultSharePop>("I caught 7 animals out fishing!\r#kelpwick", fish,
                                  [&](auto& pop) { pop.SetData(fish, 7); });
    expectToShare<GachaSharePop>("Whale spotted!\r#kelpwick", art("capsule_share_background"),
                                 [](auto& pop) { pop.SetBFish("Whale", 8); });
    expectToShare<CollectionSharePop>("Tang spotted!\r#kelpwick", art("collection_share_reef"),
                                      [](auto& pop) { pop.SetFish("Tang", 2); });
    // The same pop as above, but SetBFish has to bring the deep background where SetFish brings
    // the reef.
    expectToShare<CollectionSharePop>("Orca spotted!\r#kelpwick", art("collection_share_deep"),
                                      [](auto& pop) { pop.SetBFish("Orca", 14); });
    expectToShare<AcceSharePop>("Ordered a Coral!\r#kelpwick", art("share_accessory"),
                                [&](auto& pop) { pop.SetItem("Coral", fish); });
    expectToShare<OmiyageSharePop>("I produced a Mug!\r#kelpwick", art("share_souvenir"),
                                   [&](auto& pop) { pop.SetItem("Mug", fish); });
    expectToShare<ShowSharePop>("Show result: Excellent! That was the best show ever!\r#Kelpwick", art("show_stage"),
                                [](auto& pop) { pop.SetResult(0); });
    expectToShare<InterSharePop>("Luck is near.\r#kelpwick", art("fortune_share"), [&](auto& pop) {
        pop.SetResult("Luck is near.", art("InterFish1a"), art("Item1_0"), art("Item2_0"), art("Stamp1"));
    });
}

} // namespace
} // namespace kelp
