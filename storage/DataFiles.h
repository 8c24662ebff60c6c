#pragma once

#include <QDir>
#include <QString>

inline const QString RankingFileName = QStringLiteral("lnk.dat");
inline const QString SavedGameFileName = QStringLiteral("bnt.dat");

// Where the two data files live: the working directory in the game, a
// temporary directory in tests.
class DataFiles {
  public:
    explicit DataFiles(const QDir& directory = QDir()) : directory_(directory) {}
    QString directory() const { return directory_.path(); }
    QString rankingPath() const { return directory_.filePath(RankingFileName); }
    QString savedGamePath() const { return directory_.filePath(SavedGameFileName); }

  private:
    QDir directory_;
};

// The outcome of reading one whole file.
enum class FileRead { Ok, Missing, Unreadable };

// Reads a file whole into bytes. Missing only when there is no such file.
FileRead ReadWholeFile(const QString& path, QByteArray& bytes);
