/*
 * Checks version comparison, log formatting and the node helpers, whose answers have to allow for
 * the parent's transform, for what lies in front and for hidden nodes.
 */
#include "frame/extensions.h"

#include "frame/node_utilities.h"
#include "support/frame_test.h"
#include "ui/widgets.h"

namespace kelp {
namespace {

TEST(Extensions, VersionsCompareByNumberAndLogLinesNestLists) {
    // Parts that only one side has do not decide, and 10 beats 9 because parts compare as numbers,
    // not as text.
    EXPECT_EQ(OSInfo::CompOSVer("10.2", "10.2.0.7"), 0);
    EXPECT_EQ(OSInfo::CompOSVer("10.10", "10.9"), 1);
    EXPECT_EQ(OSInfo::CompOSVer("x.1", "0.2"), -1);

    const LogCapture log;
    LogWrapper::Trace("a", 5, std::vector{1, 2});
    EXPECT_EQ(log.lines, std::vector<std::string>{"a , 5 , { 1 , 2 }"});
}

using NodeUtilities = FrameTest;

TEST_F(NodeUtilities, RespectTheNodesAboveAndInFront) {
    options.screenSize = {640, 1320};
    launchBare();
    Node& canvas = *scenes().currentScene()->UILayer;
    Node& parent = canvas.addChild("Twin");
    Node& child = ui::touchArea(parent, "Twin", {}, {50, 50});

    parent.setScale(2);
    MyUtil::dispAdjustY(child, 0.5f);
    EXPECT_EQ(child.worldPosition(), (Vec2{0, -100}));
    parent.setRotation(30);
    // The angle given is the one in the world, so under a parent turned by 30 the child itself
    // keeps 90 - 30 = 60.
    TransformExtension::SetEulerAnglesZ(child, 90);
    EXPECT_EQ(child.rotation(), 60);

    EXPECT_TRUE(MyUtil::IsButtonClickable(child));
    ui::touchArea(canvas, "Blocker");
    EXPECT_FALSE(MyUtil::IsButtonClickable(child));

    child.hide();
    std::vector<Handle<Node>> found;
    // Results are appended: the first search skips the hidden child and adds the parent, the
    // second adds both.
    ComponentExtensions::FindDeep(canvas.get<Canvas>(), "Twin", found, false);
    ComponentExtensions::FindDeep(canvas.get<Canvas>(), "Twin", found, true);
    EXPECT_EQ(found, (std::vector<Handle<Node>>{parent, parent, child}));
}

} // namespace
} // namespace kelp
