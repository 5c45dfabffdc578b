// Plays files one after another through the engine's default audio output, for the
// end-to-end check that sound comes out:
//   engine_play <file>...
// Prints one line a clip (bit rate, channels, title, artist); fails when a clip does not
// open and play to its end.
#include "engine/gst/GstPlaybackEngine.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

class Player : public wavelon::PlaybackListener {
public:
    Player(wavelon::GstPlaybackEngine& engine, QStringList paths)
        : engine_(engine), paths_(std::move(paths)) {
        engine_.setListener(this);
    }

    void playNext() {
        if (paths_.isEmpty()) {
            QCoreApplication::exit(failures_);
            return;
        }
        current_ = paths_.takeFirst().toStdString();
        opened_ = false;
        engine_.setPath(current_);
        engine_.start();
        // a clip that never opens or never ends counts as a failure, not a hang
        watchdog_.start();
    }

    void clipOpened(const std::string&, const std::string&) override { opened_ = true; }

    void clipClosed() override {
        watchdog_.stop();
        std::printf("played %s: %d bit/s, %s, title \"%s\", artist \"%s\"\n", current_.c_str(),
                    engine_.bitRate(), engine_.isStereo() ? "stereo" : "mono",
                    engine_.clipTitle().c_str(), engine_.clipAuthor().c_str());
        std::fflush(stdout);
        QTimer::singleShot(0, [this] { playNext(); });
    }

    void clipFailed(const std::string&, wavelon::PlaybackFailure) override {
        watchdog_.stop();
        std::printf("FAILED %s: did not open (%s)\n", current_.c_str(),
                    engine_.lastError().c_str());
        std::fflush(stdout);
        ++failures_;
        QTimer::singleShot(0, [this] { playNext(); });
    }

    void clipTextsChanged() override {}
    void muteChanged(bool) override {}

    void timedOut() {
        std::printf("FAILED %s: %s (%s)\n", current_.c_str(),
                    opened_ ? "did not end" : "did not open", engine_.lastError().c_str());
        std::fflush(stdout);
        ++failures_;
        engine_.stop();
        playNext();
    }

    QTimer watchdog_;

private:
    wavelon::GstPlaybackEngine& engine_;
    QStringList paths_;
    std::string current_;
    bool opened_ = false;
    int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    wavelon::GstPlaybackEngine engine({}, {}, {}, WAVELON_TEST_PROBE);
    Player player(engine, app.arguments().mid(1));
    player.watchdog_.setSingleShot(true);
    player.watchdog_.setInterval(15000);
    QObject::connect(&player.watchdog_, &QTimer::timeout, [&] { player.timedOut(); });
    QTimer::singleShot(0, [&] { player.playNext(); });
    return app.exec();
}
