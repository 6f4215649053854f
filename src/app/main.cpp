/*
 * Prepares the standard streams, then lets the desktop runner install the game.
 */
#include "app/game.h"
#include "engine/core/standard_streams.h"
#include "platform/desktop.h"

int main() {
    kelp::prepareStandardStreams();
    return kelp::runOnDesktop(kelp::installGame);
}
