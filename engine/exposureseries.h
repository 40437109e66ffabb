#pragma once
// The exposure series. For now it holds the project data-file functions that the
// job threads use for the exposures' image and weight-map data files.

#include <QString>

class CExposureSeries
{
public:
    // Writes `length` bytes to the file (truncating it), compressed with qCompress at
    // the core's compression level while buffer compression is on. True when the file
    // could not be written in full (not opened, not compressed or a short write).
    static bool SaveDataBuffer(const char* data, unsigned length, const QString& path);
    // Reads the file, uncompressing it while buffer compression is on, and copies at
    // most `length` bytes into data. A missing, unreadable or short file leaves the
    // bytes beyond what it holds unchanged; nothing past the data read is copied.
    static void LoadDataBuffer(char* data, unsigned length, const QString& path);
};
