// A platform plugin as Qt finds it on disk, whose library does not load: it
// needs a library that is not on the loader's path, as a plugin does whose
// package left out one of its dependencies.

#include <QObject>

int StartupGoneLibrary();

class BrokenPlatformPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "broken_platform.json")

public:
    int Needed() const;
};

// Out of line, so that the call, and with it the dependency, stays.
int BrokenPlatformPlugin::Needed() const
{
    return StartupGoneLibrary();
}

#include "broken_platform.moc"
