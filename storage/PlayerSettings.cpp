// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/PlayerSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

namespace {

const QString ScaleKey = QStringLiteral("scale");
const QString SeenKey = QStringLiteral("seen-steps");
// A settings file is a few lines; anything much larger is not ours.
constexpr qint64 MaxFileSize = 64 * 1024;

bool UsableScale(double scale) {
    return scale == 0 || (std::isfinite(scale) && scale >= PlayerSettings::MinScale &&
                          scale <= PlayerSettings::MaxScale);
}

}  // namespace

PlayerSettings::PlayerSettings(QString path) : path_(std::move(path)) {
    load();
}

QString PlayerSettings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/polomekia/settings.ini");
}

void PlayerSettings::setScale(double scale) {
    if (UsableScale(scale)) scale_ = scale;
}

bool PlayerSettings::seen(int step) const {
    return step >= 1 && step <= LastStep && seen_.test(static_cast<std::size_t>(step));
}

void PlayerSettings::markSeen(int step) {
    if (step >= 1 && step <= LastStep) seen_.set(static_cast<std::size_t>(step));
}

// Plain "key=value" lines in UTF-8. A line that does not read is skipped alone,
// so one damaged value never costs the others.
void PlayerSettings::load() {
    if (path_.isEmpty()) return;
    QFile file(path_);
    if (!QFileInfo(path_).isFile() || file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == ScaleKey) {
            bool ok = false;
            const double scale = value.toDouble(&ok);
            if (ok) setScale(scale);
        } else if (key == SeenKey) {
            for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int step = item.trimmed().toInt(&ok);
                if (ok) markSeen(step);
            }
        }
    }
}

bool PlayerSettings::save() const {
    if (path_.isEmpty()) return true;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    QStringList steps;
    for (int step = 1; step <= LastStep; ++step)
        if (seen(step)) steps << QString::number(step);
    const QString text = ScaleKey + QLatin1Char('=') + QString::number(scale_) + QLatin1Char('\n') +
                         SeenKey + QLatin1Char('=') + steps.join(QLatin1Char(',')) +
                         QLatin1Char('\n');
    // Written aside and renamed into place, so a failed write leaves the old file.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
