#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>

namespace torvek {

// For as long as it lives, Qt's event loop runs the jobs and timers of MainLoop.
class MainLoopBridge : public QObject {
public:
    MainLoopBridge();
    ~MainLoopBridge() override;

private:
    void Wake();
    void Run();

    QTimer timer;
    std::atomic<bool> isAwake = false;
};

}  // namespace torvek
