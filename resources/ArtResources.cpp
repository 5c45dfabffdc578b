#include "resources/Art.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's init function where it is used, so it must
// be used outside any namespace.
static void initArtResource() { Q_INIT_RESOURCE(wavelon_art); }

int wavelon::art::registerArt() {
    initArtResource();
    return 1;
}
