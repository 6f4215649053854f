#include "app/game.h"
#include "platform/desktop.h"

int main() {
    return kelp::runOnDesktop(kelp::installGame);
}
