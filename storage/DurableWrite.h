#pragma once

#include <QByteArray>
#include <QString>

// A file replaced so that it is always either the old one or the new one,
// whole. stage() writes the bytes to a temporary file in the same directory
// ("<fileName>.tmp-...", never read by the game), flushes and syncs it;
// commit() renames it over the old file and syncs the directory. A staged file
// that is not committed is removed. Every failure is reported, never ignored.
class StagedFile {
  public:
    StagedFile(const QString& directory, const QString& fileName);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool stage(const QByteArray& bytes);
    bool commit();
    // What failed, for diagnostics.
    QString error() const { return error_; }

  private:
    bool fail(const char* step, int code);
    void discard();

    QByteArray directory_;
    QByteArray fileName_;
    QByteArray tempName_;
    int dirFd_ = -1;
    QString error_;
};

// stage() and commit() in one go.
bool WriteFileDurably(const QString& directory, const QString& fileName, const QByteArray& bytes,
                      QString* error = nullptr);
