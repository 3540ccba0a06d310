/*
 * Runs MainLoop's jobs from Qt's event loop, merging wakes into one queued Run.
 */
#include "ui/kit/MainLoopBridge.h"

#include "platform/MainLoop.h"

namespace torvek {

MainLoopBridge::MainLoopBridge() {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &MainLoopBridge::Run);
    MainLoop::SetWaker([this] { Wake(); });
    Wake();
}

MainLoopBridge::~MainLoopBridge() {
    MainLoop::SetWaker({});
}

void MainLoopBridge::Wake() {
    if (!isAwake.exchange(true)) QMetaObject::invokeMethod(this, &MainLoopBridge::Run, Qt::QueuedConnection);
}

void MainLoopBridge::Run() {
    // Cleared before the jobs run, so a wake during RunPending queues another Run instead of being
    // lost.
    isAwake = false;
    MainLoop::RunPending();
    if (const auto delay = MainLoop::NextTimer()) timer.start(*delay);
}

}  // namespace torvek
