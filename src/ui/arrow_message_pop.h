#pragma once

#include "ui/message_pop.h"

#include <vector>

namespace kelp {

// A message pop that points at things with an arrow.
class ArrowMessagePop : public MessagePop {
public:
    // The picture bobs inside the arrow.
    Handle<Node> Arrow;
    Handle<Node> ArrowImage;

    // Both are ignored while either runs. `withBG` fades the backdrop along with the arrow.
    void SetArrowDispAnime(bool withBG);
    void SetArrowHideAnime(bool withBG);

protected:
    using MessagePop::MessagePop;

    // Stills the arrow and stops every sound effect. Subclasses that override it call it too.
    void onClosing() override;

    Ease arrowEase = Ease::Linear;

private:
    std::vector<Handle<Node>> fadingParts(bool withBG) const;
    void SetArrowAnime();

    Sequence arrowDispSeq;
    Sequence arrowAnimeSeq;
};

} // namespace kelp
