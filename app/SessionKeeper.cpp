/*
 * Saves and restores the player's state in two steps around the engine's start. restoreWindows()
 * reads the file into restored_ and applies what can come before the window shows; restoreSound()
 * applies the rest and turns on the watching. From then on list, volume and application events
 * call changed(), whose timer leads to write(), until finish() writes a last time. While writing_
 * is false nothing is scheduled or saved.
 */
#include "app/SessionKeeper.h"

#include "core/FileStore.h"
#include "core/PlayInfo.h"
#include "platform/desktop/OnScreen.h"
#include "platform/storage/StateFolder.h"
#include "ui/AppContext.h"
#include "ui/main/FrmReal.h"
#include "ui/main/FrmRealBindings.h"
#include "ui/wiring/ListWindowActions.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace wavelon {

SessionKeeper::SessionKeeper(AppContext& context, FileStore& files, std::string folder)
    : context_(context), files_(files), folder_(std::move(folder)) {
    delay_.setSingleShot(true);
    delay_.setInterval(kWriteDelayMs);
    connect(&delay_, &QTimer::timeout, this, &SessionKeeper::write);
}

SessionKeeper::~SessionKeeper() { stopWatching(); }

// Undoes what restoreSound() set up; the test lets both finish() and the destructor call it.
void SessionKeeper::stopWatching() {
    if (!writing_) return;
    writing_ = false;
    delay_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    context_.volume().removeVolumeObserver(this);
    listWatch_ = PlaylistSubscription();
}

// The write comes first because write() does nothing once stopWatching() has cleared writing_.
void SessionKeeper::finish() {
    write();
    stopWatching();
}

void SessionKeeper::report(const std::string& text) const {
    std::fprintf(stderr, "wavelon: %s\n", text.c_str());
}

void SessionKeeper::restoreWindows() {
    if (folder_.empty()) {
        report("no state folder (neither XDG_STATE_HOME nor HOME is set): the session is not kept");
        return;
    }
    SessionReader reader;
    const ReadEnd end =
        files_.read(path(), [&reader](std::string_view bytes) { return reader.feed(bytes); });
    if (end != ReadEnd::Done) {
        report(end == ReadEnd::NotOpened
                   ? "no last session in " + path() + ": a fresh start"
                   : "the last session in " + path() + " could not be read: a fresh start");
        return;
    }
    restored_ = reader.finish();
    if (!restored_) {
        report("the last session in " + path() + " is not usable (" + reader.why() +
               "): a fresh start");
        return;
    }
    const SessionState& s = *restored_;
    FrmReal& main = context_.windows().get<FrmReal>();
    if (s.mainPlace) {
        QList<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.append(screen->availableGeometry());
        main.move(placeOnScreens(
            QRect(QPoint(s.mainPlace->first, s.mainPlace->second), main.size()), screens));
    }
    main.showSkin(s.skin);
    PlayInfo& player = context_.player();
    // Random wins if a file has both set; toggling relies on both modes being off at this point.
    if (s.random)
        player.toggleMode(PlayToggle::ImgRandom);
    else if (s.repeat)
        player.toggleMode(PlayToggle::ImgRepeat);
    // The entries go in first, as currentEntry is an index into them.
    context_.playlist().replaceEntries(s.entries);
    player.resumeEntry(s.currentEntry, s.positionMs);
}

void SessionKeeper::restoreSound() {
    if (restored_) {
        const SessionState& s = *restored_;
        // a new volume ends a mute: the mute comes second
        context_.volume().setVolume(s.volumePermille / 1000.0);
        // toggleMute() flips the state, so it is called only where the engine differs from the
        // session.
        if (s.muted != context_.engine().isMuted()) context_.player().toggleMute();
        // shown as their images show them: docked to the main window
        if (s.playListShown) togglePlayListWindow(context_);
        if (s.fileListShown) toggleFileListWindow(context_);
        restored_.reset();
    }
    if (folder_.empty()) return;
    // Watching starts after the restoring, so the changes made above do not schedule a write.
    writing_ = true;
    listWatch_ = context_.playlist().subscribe(*this);
    context_.volume().addVolumeObserver(this);
    QCoreApplication::instance()->installEventFilter(this);
}

// Sees the events of the whole application and returns false so that they go on to their
// receivers. Clicks, keys and the wheel count whatever they did, since write() drops a state equal
// to the last one written.
bool SessionKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        // the modes, the skin, the mute and the list windows change by a click or a key
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            changed();
            break;
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
            // The type test must come before the cast, as objects that are no widgets pass here
            // too; child widgets moving inside a window do not count.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) changed();
            break;
        default:
            break;
    }
    return false;
}

void SessionKeeper::changed() {
    // A running timer is not restarted, so steady changes cannot put the write off: changes at 0
    // and 1.5 s are both written at 2 s.
    if (writing_ && !delay_.isActive()) delay_.start();
}

SessionState SessionKeeper::gather() {
    SessionState s;
    const Playlist& list = context_.playlist();
    s.entries.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i)
        s.entries.push_back({list.directory(i), list.fileName(i)});
    const FrmReal* main = context_.windows().find<FrmReal>();
    if (main == nullptr) return s;
    PlayInfo& player = context_.player();
    PlaybackEngine& engine = context_.engine();
    if (list.count() > 0) {
        s.currentEntry = player.entryInEngine();
        // With the engine stopped, a resume position still waiting in the player is kept, or else
        // 0, so a session restored but not played keeps its place.
        const bool active = engine.playState() != PlayState::Stopped;
        // a stream has no place to come back to
        s.positionMs = active ? (engine.lengthMs() > 0 ? engine.positionMs() : 0)
                              : player.resumePosition().value_or(0);
    }
    const ToggleImages toggles(main->controls());
    s.random = toggles.isOn(PlayToggle::ImgRandom);
    s.repeat = toggles.isOn(PlayToggle::ImgRepeat);
    // Stored in whole thousandths: a volume of 0.755 becomes 755, which restoreSound() divides
    // back.
    s.volumePermille = static_cast<int>(std::lround(context_.volume().volume() * 1000));
    s.muted = engine.isMuted();
    s.skin = main->Skin();
    const auto shown = [this](WindowId id) {
        const QWidget* window = context_.windows().existing(id);
        return window != nullptr && window->isVisible();
    };
    s.playListShown = shown(WindowId::frmlist2);
    s.fileListShown = shown(WindowId::frmlist);
    s.mainPlace = std::pair{main->x(), main->y()};
    return s;
}

void SessionKeeper::write() {
    delay_.stop();
    if (!writing_) return;
    std::string bytes = writeSessionState(gather());
    // written_ is empty until a write succeeds, so the first one goes ahead and a failed one is
    // tried again at the next call.
    if (bytes == written_) return;
    // reported once, not at every change, until a write succeeds again
    if (!makeFolders(folder_)) {
        if (!failing_)
            report("the session cannot be kept in " + folder_ + ": " + std::strerror(errno));
        failing_ = true;
        return;
    }
    if (files_.replace(path(), bytes) != FileError::None) {
        if (!failing_) report("the session could not be written to " + path());
        failing_ = true;
        return;
    }
    failing_ = false;
    written_ = std::move(bytes);
}

}  // namespace wavelon
