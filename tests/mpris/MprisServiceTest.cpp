#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QTest>

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "platform/mpris/MprisService.h"
#include "platform/mpris/RunningPlayer.h"
#include "platform/mpris/SequencerMediaControl.h"
#include "tests/mpris/PrivateBus.h"
#include "tests/mpris/SignalRecorder.h"
#include "tests/support/FakeVolume.h"
#include "tests/support/PlayerRig.h"
#include "text/TextCaps.h"

namespace wavelon {
namespace {

using testing::FakeVolume;
using testing::PlayerParts;
using testing::PlayerRig;
using testing::PrivateBus;
using testing::SignalRecorder;

const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kService = QString::fromLatin1(MprisService::kServiceName);
const QString kPath = QString::fromLatin1(MprisService::kObjectPath);

QVariantMap asMap(const QVariant& value) { return qdbus_cast<QVariantMap>(value); }

class MprisServiceTest : public ::testing::Test, public PlayerRig {
protected:
    static void SetUpTestSuite() { bus = std::make_unique<PrivateBus>(); }
    static void TearDownTestSuite() { bus.reset(); }

    void SetUp() override {
        ASSERT_TRUE(bus->started()) << "dbus-daemon did not start";
        serviceBus = std::make_unique<QDBusConnection>(bus->connect(QStringLiteral("service")));
        clientBus = std::make_unique<QDBusConnection>(bus->connect(QStringLiteral("client")));
        ASSERT_TRUE(serviceBus->isConnected());
        service = std::make_unique<MprisService>(control, *serviceBus);
        ASSERT_TRUE(service->isRegistered());
        ASSERT_TRUE(clientBus->connect(
            kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"), &recorder, SLOT(record(QDBusMessage))));
        ASSERT_TRUE(clientBus->connect(kService, kPath, kPlayer, QStringLiteral("Seeked"),
                                       &recorder, SLOT(record(QDBusMessage))));
    }

    void TearDown() override {
        service.reset();
        serviceBus.reset();
        clientBus.reset();
        PrivateBus::disconnect(QStringLiteral("service"));
        PrivateBus::disconnect(QStringLiteral("client"));
    }

    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& args = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        message.setArguments(args);
        return clientBus->call(message, QDBus::BlockWithGui, 5000);
    }
    QVariant property(const QString& interface, const QString& name) {
        const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    // One status-timer tick, then time for the recorder to come round the bus.
    QVariantMap tickAndTakeChanges() {
        service->tick();
        QTest::qWait(100);
        return recorder.takeChanges();
    }
    void addEntries(int n) {
        for (int i = 0; i < n; ++i) playlist.appendEntry("/m", "e" + std::to_string(i) + ".mp3");
    }
    std::vector<std::string> takeCalls() {
        std::vector<std::string> calls = engine.calls;
        engine.calls.clear();
        return calls;
    }

    static std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<QDBusConnection> serviceBus;
    std::unique_ptr<QDBusConnection> clientBus;

    FakeVolume volume;
    int raised = 0;
    int quits = 0;
    std::vector<std::vector<std::string>> opened;
    std::vector<TransportCommand> commanded;
    SequencerMediaControl control{{engine, volume, playlist, [this] { return &sequencer; },
                                   [this] { ++quits; }, [this] { ++raised; },
                                   [this](const auto& locations) { opened.push_back(locations); },
                                   [this](TransportCommand c) { commanded.push_back(c); }}};
    std::unique_ptr<MprisService> service;
    SignalRecorder recorder;
};

std::unique_ptr<PrivateBus> MprisServiceTest::bus;

TEST_F(MprisServiceTest, RootInterface_NamesThePlayer_RaisesAndQuitsAfterReplying) {
    EXPECT_TRUE(clientBus->interface()->isServiceRegistered(kService).value());
    EXPECT_EQ(property(kRoot, QStringLiteral("Identity")).toString(), QStringLiteral("Wavelon"));
    EXPECT_EQ(property(kRoot, QStringLiteral("DesktopEntry")).toString(),
              QStringLiteral("wavelon"));
    EXPECT_TRUE(property(kRoot, QStringLiteral("CanQuit")).toBool());
    EXPECT_FALSE(property(kRoot, QStringLiteral("HasTrackList")).toBool());

    EXPECT_EQ(call(kRoot, QStringLiteral("Raise")).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(call(kRoot, QStringLiteral("Quit")).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 2000);
}

TEST_F(MprisServiceTest, TransportMethods_RunTheSequencersCommands) {
    addEntries(3);
    call(kPlayer, QStringLiteral("Play"));
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"stop", "setPath:/m/e0.mp3", "start"}));
    engine.raiseClipOpened();

    call(kPlayer, QStringLiteral("PlayPause"));
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"pause"});
    EXPECT_EQ(window.lblIndexCaption, "일시정지..!!");
    call(kPlayer, QStringLiteral("PlayPause"));
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"start"});  // resumed, no new entry

    call(kPlayer, QStringLiteral("Next"));
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"stop", "stop", "setPath:/m/e1.mp3", "start"}));
    call(kPlayer, QStringLiteral("Previous"));
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"stop", "setPath:/m/e0.mp3", "start"}));

    call(kPlayer, QStringLiteral("Stop"));
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"stop"});
    EXPECT_EQ(window.windowCaption, "Wavelon");
    call(kPlayer, QStringLiteral("Pause"));  // stopped: the sequencer's pause does nothing
    EXPECT_TRUE(takeCalls().empty());

    // each shows on its image of the main window, PlayPause as what it ran
    using T = TransportCommand;
    EXPECT_EQ(commanded, (std::vector<T>{T::Play, T::Pause, T::Play, T::Next, T::Previous, T::Stop,
                                         T::Pause}));
}

TEST_F(MprisServiceTest, StatusAndMetadata_FollowTheEngineAndTheEntryStarted) {
    EXPECT_EQ(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(),
              QStringLiteral("Stopped"));
    EXPECT_EQ(asMap(property(kPlayer, QStringLiteral("Metadata")))
                  .value(QStringLiteral("mpris:trackid"))
                  .value<QDBusObjectPath>()
                  .path(),
              QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    EXPECT_FALSE(property(kPlayer, QStringLiteral("CanPlay")).toBool());

    playlist.appendEntry("/음악/a b", "노래.mp3");
    playlist.appendEntry("/", "root.mp3");
    sequencer.play();
    engine.raiseClipOpened();
    engine.length = 61000;
    engine.position = 1500;
    EXPECT_EQ(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(),
              QStringLiteral("Playing"));
    EXPECT_EQ(property(kPlayer, QStringLiteral("Position")).toLongLong(), 1500000);
    QVariantMap metadata = asMap(property(kPlayer, QStringLiteral("Metadata")));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")).toString(),
              QStringLiteral("1. 노래.mp3"));
    EXPECT_FALSE(metadata.contains(QStringLiteral("xesam:artist")));
    EXPECT_EQ(metadata.value(QStringLiteral("mpris:length")).toLongLong(), 61000000);
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:url")).toString(),
              QStringLiteral("file:///%EC%9D%8C%EC%95%85/a%20b/%EB%85%B8%EB%9E%98.mp3"));
    const QString firstTrack =
        metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();

    // a click in a list while it plays changes nothing of what is shown
    playlist.selectInView(PlaylistView::list1, 1);
    engine.title = "Song";
    engine.author = "Singer";
    metadata = asMap(property(kPlayer, QStringLiteral("Metadata")));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Song"));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:artist")).toStringList(),
              QStringList{QStringLiteral("Singer")});
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:url")).toString().left(11),
              QStringLiteral("file:///%EC"));

    sequencer.next();
    engine.title.clear();
    metadata = asMap(property(kPlayer, QStringLiteral("Metadata")));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")).toString(),
              QStringLiteral("2. root.mp3"));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:url")).toString(),
              QStringLiteral("file:///root.mp3"));
    EXPECT_NE(metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
              firstTrack);

    engine.pause();
    EXPECT_EQ(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(),
              QStringLiteral("Paused"));
    // a paused clip can be resumed even with the list cleared under it
    playlist.clearEntries();
    EXPECT_TRUE(property(kPlayer, QStringLiteral("CanPlay")).toBool());
    EXPECT_FALSE(property(kPlayer, QStringLiteral("CanGoNext")).toBool());
}

// An entry passed over because it cannot be played is no track that plays; once every
// entry has failed the player is stopped, and Play starts it again.
TEST_F(MprisServiceTest, FailedEntries_ShowAsStoppedAndTheNextGoodOneAsPlaying) {
    addEntries(2);
    sequencer.play();
    tickAndTakeChanges();
    engine.raiseClipFailed();
    EXPECT_EQ(tickAndTakeChanges().value(QStringLiteral("PlaybackStatus")).toString(),
              QStringLiteral("Stopped"));
    sequencer.advanceTick();  // e1 starts and opens
    engine.raiseClipOpened();
    const QVariantMap changes = tickAndTakeChanges();
    EXPECT_EQ(changes.value(QStringLiteral("PlaybackStatus")).toString(),
              QStringLiteral("Playing"));
    EXPECT_EQ(asMap(changes.value(QStringLiteral("Metadata")))
                  .value(QStringLiteral("xesam:title"))
                  .toString(),
              QStringLiteral("2. e1.mp3"));

    sequencer.next();  // e0, which fails, then e1 fails too: one round, then stopped
    engine.raiseClipFailed();
    sequencer.advanceTick();
    engine.raiseClipFailed();
    EXPECT_FALSE(sequencer.advancePending());
    EXPECT_EQ(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(),
              QStringLiteral("Stopped"));
    EXPECT_TRUE(property(kPlayer, QStringLiteral("CanPlay")).toBool());
    EXPECT_FALSE(property(kPlayer, QStringLiteral("CanPause")).toBool());
    takeCalls();
    call(kPlayer, QStringLiteral("Play"));
    EXPECT_EQ(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(),
              QStringLiteral("Playing"));
    const std::vector<std::string> calls = takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setPath:/m/e0.mp3"), calls.end());
}

// Names from older Korean archives are CP949 bytes; the desktop must get them in Hangul.
TEST_F(MprisServiceTest, Metadata_LegacyFileNameTitleInUtf8) {
    playlist.appendEntry("/m", "\xb3\xeb\xb7\xa1.mp3");
    sequencer.play();
    engine.raiseClipOpened();
    EXPECT_EQ(asMap(property(kPlayer, QStringLiteral("Metadata")))
                  .value(QStringLiteral("xesam:title"))
                  .toString(),
              QStringLiteral("1. 노래.mp3"));
}

// A station is named by its own address, without the password it may carry; its texts
// reach the bus without control characters and cut to a shown text's length.
TEST_F(MprisServiceTest, Metadata_OfAStream) {
    playlist.appendEntry("http://user:secret@radio.example:8000/live", "노래?a=1");
    sequencer.play();
    engine.title = "Line\r\none\x1B[2J\x07" + std::string(1 << 20, 'x');
    engine.raiseClipOpened();
    const QVariantMap metadata = asMap(property(kPlayer, QStringLiteral("Metadata")));
    EXPECT_EQ(metadata.value(QStringLiteral("xesam:url")).toString(),
              QStringLiteral("http://radio.example:8000/live/%EB%85%B8%EB%9E%98?a=1"));
    const QString title = metadata.value(QStringLiteral("xesam:title")).toString();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Line one[2J"))) << title.left(20).toStdString();
    EXPECT_LE(title.size(), qsizetype(kMaxShownCodePoints));
}

TEST_F(MprisServiceTest, Volume_IsTheEnginesVolume) {
    volume.level = 0.25;
    EXPECT_DOUBLE_EQ(property(kPlayer, QStringLiteral("Volume")).toDouble(), 0.25);
    const QDBusMessage reply =
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
             {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(1.5))});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_DOUBLE_EQ(volume.level, 1.0);
}

TEST_F(MprisServiceTest, Tick_SignalsWhatChangedAndNothingWhenNothingDid) {
    EXPECT_TRUE(tickAndTakeChanges().isEmpty());

    addEntries(2);
    QVariantMap changes = tickAndTakeChanges();
    EXPECT_TRUE(changes.value(QStringLiteral("CanPlay")).toBool());
    EXPECT_TRUE(changes.value(QStringLiteral("CanGoNext")).toBool());

    sequencer.play();
    engine.raiseClipOpened();
    engine.length = 30000;
    changes = tickAndTakeChanges();
    EXPECT_EQ(changes.value(QStringLiteral("PlaybackStatus")).toString(),
              QStringLiteral("Playing"));
    EXPECT_EQ(asMap(changes.value(QStringLiteral("Metadata")))
                  .value(QStringLiteral("xesam:title"))
                  .toString(),
              QStringLiteral("1. e0.mp3"));
    EXPECT_TRUE(changes.value(QStringLiteral("CanSeek")).toBool());
    EXPECT_TRUE(changes.value(QStringLiteral("CanPause")).toBool());

    EXPECT_TRUE(tickAndTakeChanges().isEmpty());

    volume.level = 0.5;
    sequencer.pause();
    changes = tickAndTakeChanges();
    EXPECT_EQ(changes.value(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
    EXPECT_DOUBLE_EQ(changes.value(QStringLiteral("Volume")).toDouble(), 0.5);
    EXPECT_FALSE(changes.contains(QStringLiteral("Metadata")));
}

TEST_F(MprisServiceTest, SeekAndSetPosition_UseTheEnginesSeek) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipOpened();
    engine.length = 60000;
    engine.position = 10000;
    service->tick();
    const QDBusObjectPath track = asMap(property(kPlayer, QStringLiteral("Metadata")))
                                      .value(QStringLiteral("mpris:trackid"))
                                      .value<QDBusObjectPath>();
    takeCalls();

    call(kPlayer, QStringLiteral("Seek"), {qlonglong(5000000)});
    call(kPlayer, QStringLiteral("Seek"), {qlonglong(-20000000)});
    call(kPlayer, QStringLiteral("SetPosition"), {QVariant::fromValue(track), qlonglong(42000000)});
    call(kPlayer, QStringLiteral("SetPosition"),
         {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/other"))), qlonglong(1000000)});
    call(kPlayer, QStringLiteral("SetPosition"), {QVariant::fromValue(track), qlonglong(61000000)});
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"seekMs:15000", "seekMs:0", "seekMs:42000"}));
    QTest::qWait(100);
    std::vector<qlonglong> seeked;
    for (const QDBusMessage& message : recorder.messages) {
        if (message.member() == QLatin1String("Seeked"))
            seeked.push_back(message.arguments().value(0).toLongLong());
    }
    EXPECT_EQ(seeked, (std::vector<qlonglong>{15000000, 0, 42000000}));

    // past the end acts as next
    call(kPlayer, QStringLiteral("Seek"), {qlonglong(100000000)});
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"stop", "stop", "setPath:/m/e1.mp3", "start"}));
}

TEST_F(MprisServiceTest, Tick_SignalsSeekedWhenThePositionJumps) {
    addEntries(1);
    sequencer.play();
    engine.raiseClipOpened();
    engine.length = 300000;
    engine.position = 1000;
    service->tick();
    QTest::qWait(50);
    recorder.messages.clear();

    engine.position = 1100;  // playing on
    service->tick();
    engine.position = 200000;  // the progress bar moved it
    service->tick();
    QTest::qWait(100);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].member(), QStringLiteral("Seeked"));
    EXPECT_EQ(recorder.messages[0].arguments().value(0).toLongLong(), 200000000);

    // a seek of our own is announced once, however long the engine takes to get there
    recorder.messages.clear();
    call(kPlayer, QStringLiteral("Seek"), {qlonglong(-100000000)});
    service->tick();  // the engine still reports the old position
    engine.position = 100000;
    service->tick();
    QTest::qWait(100);
    EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(MprisServiceTest, OpenUri_OpensTheUri_AndTheTypesAreTheDesktopEntrys) {
    const QString uri = QStringLiteral("file:///m/%EA%B3%A1.flac");
    EXPECT_EQ(call(kPlayer, QStringLiteral("OpenUri"), {uri}).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), std::size_t(1), 2000);
    EXPECT_EQ(opened[0], std::vector<std::string>{uri.toStdString()});

    EXPECT_EQ(
        property(kRoot, QStringLiteral("SupportedUriSchemes")).toStringList(),
        (QStringList{QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")}));
    QFile entry(QStringLiteral(WAVELON_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList listed;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("MimeType=")))
            listed = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    EXPECT_EQ(property(kRoot, QStringLiteral("SupportedMimeTypes")).toStringList(), listed);
}

// The hand-over blocks its caller as a second start does, so it runs on a thread of its
// own while this one serves the bus.
TEST_F(MprisServiceTest, HandOver_GivesTheRunningPlayerTheLocationsInTheirOrder) {
    const QStringList locations = {QStringLiteral("file:///m/b.mp3"),
                                   QStringLiteral("http://radio.example/live"),
                                   QStringLiteral("file:///m/a.wvl")};
    QString error = QStringLiteral("not run");
    std::thread second(
        [&, bus = *clientBus] { error = handOverToRunningPlayer(bus, locations, 2000); });
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), std::size_t(1), 5000);
    second.join();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(opened[0], (std::vector<std::string>{"file:///m/b.mp3", "http://radio.example/live",
                                                   "file:///m/a.wvl"}));

    service.reset();  // no player on the bus any more
    EXPECT_FALSE(handOverToRunningPlayer(*clientBus, locations, 200).isEmpty());
    EXPECT_FALSE(
        handOverToRunningPlayer(QDBusConnection(QStringLiteral("never connected")), locations, 0)
            .isEmpty());
}

TEST(MprisServiceWithoutBus, DoesNothing) {
    PlayerParts parts;
    FakeVolume volume;
    SequencerMediaControl control{
        {parts.engine, volume, parts.playlist, [] { return nullptr; }, {}, {}, {}, {}}};
    MprisService service(control, QDBusConnection(QStringLiteral("never connected")));
    EXPECT_FALSE(service.isRegistered());
    service.tick();
    control.play();  // no sequencer yet: nothing to run
    EXPECT_TRUE(parts.engine.calls.empty());
}

}  // namespace
}  // namespace wavelon
