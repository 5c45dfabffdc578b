/*
 * Maps the results of saving and opening an album to Korean messages and shows them. The message
 * builders return an empty text when there is nothing to say, and reportAlbumProblem shows no box
 * for it. A caller can therefore pass a result through both without testing it first.
 */
#include "ui/filelist/AlbumMessages.h"

#include "platform/system/MessageBox.h"

namespace wavelon {

namespace {

const char* saveReason(AlbumSaveResult result) {
    // Without a default case a compiler can warn about an enumerator that has no text here. The
    // return after the switch catches a value outside the enumeration and, like Saved, yields no
    // message.
    switch (result) {
        case AlbumSaveResult::Saved:
            return nullptr;
        case AlbumSaveResult::NoSuchFolder:
            return "저장할 폴더가 없습니다.";
        case AlbumSaveResult::NoSpace:
            return "디스크에 남은 공간이 없습니다.";
        case AlbumSaveResult::NoPermission:
            return "이 폴더나 파일에 쓸 권한이 없습니다.";
        case AlbumSaveResult::NotAFile:
            return "같은 이름의 폴더나 장치가 있습니다.";
        case AlbumSaveResult::NameTooLong:
            return "파일 이름이 너무 깁니다.";
        case AlbumSaveResult::UnstorableName:
            return "목록에 앨범에 적을 수 없는 파일 이름이 있습니다.";
        case AlbumSaveResult::Failed:
            return "파일을 쓰는 중에 오류가 났습니다.";
    }
    return nullptr;
}

}  // namespace

QString albumSaveMessage(AlbumSaveResult result) {
    const char* reason = saveReason(result);
    if (reason == nullptr) return {};
    return QString::fromUtf8("앨범을 저장하지 못했습니다.\n") + QString::fromUtf8(reason);
}

QString albumOpenMessage(AlbumOpenResult result) {
    if (result != AlbumOpenResult::NotAnAlbum) return {};
    return QString::fromUtf8("이 파일은 Wavelon 앨범이 아닙니다.");
}

void reportAlbumProblem(MessageBox& messages, QWidget* owner, const QString& text) {
    if (text.isEmpty()) return;
    messages.show(owner, QString::fromUtf8(kMessageTitle), text, MessageIcon::Critical,
                  MessageButtons::Ok);
}

}  // namespace wavelon
