/*
 * Turns a node's rows in the table into a queue of lines and commands and works through it tap by
 * tap. The entry points find the block, load() fills the queue, and advance() takes entries until
 * one has to wait for a tap or a timer. When the queue is empty, the rooms are released and the
 * listener may hear of the block's end. The queue, the end position and its flag are shared by all
 * entry points, so starting a block replaces the one before.
 */
#include "frame/legacy/stage_script.h"

#include "engine/common.h"
#include "frame/legacy/pointer_trigger.h"
#include "frame/legacy/stage_items.h"
#include "frame/legacy/typewriter.h"
#include "frame/stage_controller.h"
#include "frame/value_text.h"

namespace kelp::legacy {

namespace {

constexpr std::size_t textCell = 6;
constexpr std::size_t colorCell = 7;
constexpr std::size_t sizeCell = 9;

constexpr std::string_view waitCommand = "wait";
constexpr std::string_view unlockCommand = "unlock";
constexpr std::string_view unlockWithText = "unlock+";
constexpr std::string_view stageClear = "Stage Clear";
constexpr std::string_view endOfBlock = "終了";
constexpr std::string_view badEnding = "バッドエンド";

} // namespace

// The colour has no "#" here; load() adds it when it builds the tag.
void StageScript::reset() {
    ActiveObject = nullptr;
    color = "ffffff";
    size = "26";
}

// With the name at row 4 and the closing "終了" at row 9 the result is 4 to 9, without the closing
// row. "Stage Clear" or "バッドエンド" at row 9 gives 4 to 10, because that row belongs to the block. If
// nothing closes the block, end stays 0 and load() queues nothing.
StageScript::Block StageScript::findBlock(std::string_view name) const {
    Block block;
    bool isInside = false;
    for (int i = 0; i < std::ssize(res) && block.end == 0; ++i) {
        const auto& row = res[static_cast<std::size_t>(i)];
        // The comparison is by beginning, so "door" also matches a row for "door2", and a further
        // match before the block closes moves the start down.
        if (rowBeginsWith(row, name)) {
            block.start = i;
            isInside = true;
        }
        if (!isInside)
            continue;
        if (rowBeginsWith(row, endOfBlock)) {
            block.end = i;
            break;
        }
        if (rowBeginsWith(row, stageClear) || rowBeginsWith(row, badEnding))
            block.end = i + 1;
    }
    if (block.start == 0 && block.end == 0)
        logMissingBlock(name);
    return block;
}

bool StageScript::load(Block block) {
    dialogueLines.clear();
    bool hasText = false;
    for (int i = block.start; i < block.end; ++i) {
        const auto& row = res[static_cast<std::size_t>(i)];
        // The size is in the highest cell that is read, index 9, so a row needs at least ten
        // cells.
        if (row.size() <= sizeCell) {
            logWarning("Row {} of the script is too short.", i);
            continue;
        }
        // An empty cell keeps the value of an earlier row, even one from another block.
        if (!row[colorCell].empty())
            color = row[colorCell];
        if (!row[sizeCell].empty())
            size = row[sizeCell];
        if (rowBeginsWith(row, waitCommand) || rowBeginsWith(row, unlockCommand) || rowBeginsWith(row, stageClear)) {
            // A command is queued as its first cell, without tags, so that advance() can recognise
            // it by its beginning.
            dialogueLines.push_back({row.front(), i});
            continue;
        }
        // Text's colour tag wants the "#" that the table may leave out.
        dialogueLines.push_back({fmt::format("<size={}><color={}{}>{}</color></size>", size,
                                             color.starts_with('#') ? "" : "#", color, row[textCell]),
                                 i});
        hasText = true;
    }
    return hasText;
}

void StageScript::SinarioEvent(Handle<Node> obj) {
    endrowPos = 0;
    if (!obj)
        return;
    // A press on the node comes back with null, which sets endrowPos to 0 and leaves the queue
    // alone.
    whenPressed(*obj, [this] { SinarioEvent(nullptr); });
    if (load(findBlock(obj->name())))
        ActiveObject = obj;
}

void StageScript::ObjectEvent(Node& obj) {
    logDebug("ObjectEventObjectEvent === {}", obj.name());
    listener().ObjectEvent(obj);
    const Block block = findBlock(obj.name());
    endrowflg = false;
    // Set before ShowScript(), because advance() compares the row of the first line with it.
    endrowPos = block.end;
    load(block);
    ShowScript();
}

void StageScript::ObjectEventDestroy(Node& obj) {
    listener().ObjectEvent(obj);
    endrowflg = false;
    // With 0 here no row can equal endrowPos - 1, so the lines of this block do not set the end
    // flag.
    endrowPos = 0;
    load(findBlock(obj.name()));
    ShowScriptDestroy(obj);
}

void StageScript::ShowScript() {
    logDebug("ShowScriptShowScript");
    if (advance())
        return;
    releaseRooms();
    reportEndOfBlock();
}

void StageScript::ShowScriptDestroy(Handle<Node> obj) {
    EmptyObj->show();
    // Each tap has to come back to this method with the same node, or the node would not be
    // destroyed after the last line.
    whenPressed(*EmptyObj, [this, obj] { ShowScriptDestroy(obj); });
    if (advance())
        return;
    releaseRooms();
    // Gives the tap back to ordinary blocks before the node goes.
    whenPressed(*EmptyObj, [this] { ShowScript(); });
    if (obj) {
        listener().ObjectDestoryEvent(*obj);
        obj->destroy();
    }
    reportEndOfBlock();
}

// True means that this call has done its work and the block is not over yet.
bool StageScript::advance() {
    // A tap during typing completes the line and leaves the queue untouched.
    if (typewriter && typewriter->isSkippable && typewriter->isTyping()) {
        typewriter->skip();
        return true;
    }
    while (!dialogueLines.empty()) {
        const auto [text, row] = std::move(dialogueLines.front());
        dialogueLines.pop_front();
        // "wait3" gives 3. Without a readable number the row falls through to the warning below,
        // and the loop goes on.
        const auto pause =
            text.starts_with(waitCommand) ? valueFromText<std::int32_t>(text.substr(waitCommand.size())) : std::nullopt;
        if (pause) {
            start(SerifShowWait(nullptr, *pause));
            // Hidden during the pause so that a tap cannot move on early; the next spoken line
            // shows it again.
            EmptyObj->hide();
            return true;
        }
        if (text.starts_with(stageClear))
            return true;
        // Tested before the plain "unlock", which is also a beginning of this command.
        // "unlock+Key" shows "Key", and the loop takes the next row without waiting for the
        // banner.
        if (text.starts_with(unlockWithText)) {
            UnlockWindowAnimationStart(text.substr(unlockWithText.size()));
        } else if (text.starts_with(waitCommand) || text.starts_with(unlockCommand)) {
            logWarning("Row {} of the script has a faulty command: {}", row, text);
        } else {
            listener().readPos(row);
            // In a block from 4 to 9 the line of row 8 sets the flag, and the listener hears 9
            // once the queue is empty. A command in the last row leaves the flag as it was.
            endrowflg = endrowflg || row == endrowPos - 1;
            typewriter->type(text);
            EmptyObj->show();
            return true;
        }
    }
    return false;
}

void StageScript::releaseRooms() const {
    // While the close-up window is open the rooms' boxes stay as they are.
    const Handle<Node>& closeUp = controller().part<StageItems>().ItemupWindow;
    if (!closeUp || !closeUp->isShown())
        controller().roomBoxCollider2DOn();
}

void StageScript::reportEndOfBlock() {
    if (endrowflg)
        listener().readPos(endrowPos);
}

void StageScript::whenPressed(Node& target, std::function<void()> action) {
    // Replaces the earlier onDown of the target. The trigger belongs to another node, so the
    // handle guards against a script that has gone.
    target.getOrAdd<PointerTrigger>().onDown = [self = Handle<StageScript>(this), action] {
        if (self)
            action();
    };
}

Task StageScript::SerifShowWait(Handle<Node> obj, int waitnum) {
    logDebug("SerifShowWait == {}", waitnum);
    co_await seconds(static_cast<float>(waitnum));
    logDebug("{}", obj ? "ffff" : "eeee");
    // Tested after the wait. advance() passes null, which makes the script go on by itself.
    if (obj)
        obj->show();
    else
        ShowScript();
}

void StageScript::UnlockWindowAnimationStart(std::string str) {
    Onlockobj->at("Text").get<Text>().setText(std::move(str));
    // The banner takes seven seconds in all: one to slide in, five at rest, one to slide out.
    Sequence(Onlockobj)
        .append(moveX(Onlockobj, -90.0f, 1.0f).ease(Ease::InQuint))
        .wait(5.0f)
        .append(moveX(Onlockobj, -565.0f, 1.0f).ease(Ease::InQuint));
}

void StageScript::Seui_tap() const {
    logDebug("{}", valueToText(ContentsWindow && ContentsWindow->isVisible()));
}

} // namespace kelp::legacy
