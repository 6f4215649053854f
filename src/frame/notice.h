#pragma once

#include "frame/singleton.h"

namespace kelp {

class Text;

// A short message that lies over every scene for a few seconds and lets touches through.
class Notice : public Singleton<Notice> {
public:
    // Takes the place of one that is showing.
    void show(std::string headline, std::string detail);

protected:
    void onWake() override;

private:
    void buildLayout();
    Task showForAWhile();

    Handle<Node> Panel;
    Handle<Text> Headline;
    Handle<Text> Detail;
};

} // namespace kelp
