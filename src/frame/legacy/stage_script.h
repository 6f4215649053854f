#pragma once

#include "frame/legacy/csv_reader.h"
#include "frame/legacy/stage_part.h"

#include <deque>

namespace kelp::legacy {

class Typewriter;

// Plays dialogue from a table. A node's block begins at the row whose first cell begins with the node's name and runs
// to a closing row. In it, "wait3" pauses for three seconds and "unlock+Text" slides a banner in; other rows are lines.
class StageScript : public StagePart {
public:
    TextRows res;
    Handle<Typewriter> typewriter;
    // Catches the tap that moves a line on.
    Handle<Node> EmptyObj;
    // The banner, with a child "Text".
    Handle<Node> Onlockobj;
    Handle<Node> ContentsWindow;
    // The node whose block SinarioEvent() loaded.
    Handle<Node> ActiveObject;
    // The last that any row has set.
    std::string color;
    std::string size;

    StageScript() { reset(); }
    // As a scene starts.
    void reset();

    // Loads the node's block without showing it.
    void SinarioEvent(Handle<Node> obj);
    // Loads it and shows its first line.
    void ObjectEvent(Node& obj);
    // The same, and the node is destroyed after its last line.
    void ObjectEventDestroy(Node& obj);

    // Finishes the line that is being typed, or goes on to the next.
    void ShowScript();
    void ShowScriptDestroy(Handle<Node> obj);

    Task SerifShowWait(Handle<Node> obj, int waitnum);
    void UnlockWindowAnimationStart(std::string str);
    // Logs whether the text window is visible.
    void Seui_tap() const;

private:
    struct Block {
        int start = 0;
        // Past its last row; 0 if nothing closes it.
        int end = 0;
    };
    struct Line {
        std::string text;
        int row;
    };

    Block findBlock(std::string_view name) const;
    // Answers whether any row was spoken text.
    bool load(Block block);
    // False when there is no line left.
    bool advance();
    void releaseRooms() const;
    void reportEndOfBlock();
    void whenPressed(Node& target, std::function<void()> action);

    std::deque<Line> dialogueLines;
    // The end of the block that ObjectEvent() loaded, and whether its last row has been shown.
    int endrowPos = 0;
    bool endrowflg = false;
};

} // namespace kelp::legacy
