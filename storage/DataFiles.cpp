#include "storage/DataFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Far beyond either file (a saved game is a few kilobytes); anything larger is
// not one of ours and is not read into memory.
constexpr qint64 kLargestFile = 1 << 20;
}  // namespace

FileRead ReadWholeFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return FileRead::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileRead::Unreadable;
    bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestFile) {
        bytes.clear();
        return FileRead::Unreadable;
    }
    return FileRead::Ok;
}
