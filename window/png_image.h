#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

// Left to itself, Qt's image loading opens every image plugin it has before
// it settles on its own PNG reader, and start-up pays for each. Naming the
// format and turning detection off reads with the built-in reader alone.
inline QImage ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
