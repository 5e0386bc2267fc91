// One of the desktop's sources of the person's idle time, as the watcher asks it: armed with a
// wait, it says when the person has given no input for that long, and when input comes again.
#pragma once

#include <QObject>
#include <chrono>

namespace vorl {

class IdleSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IdleSource() override = default;

    // Starts a fresh wait, measured from the person's last input, replacing any earlier one:
    // idle() comes once no input has come for `wait`, then resumed() at the next input. A fresh
    // wait is asked for after every saver run, since a compositor need not report again an idle
    // time it has already reported.
    virtual void arm(std::chrono::seconds wait) = 0;
    // Stops waiting; nothing is signalled until the next arm().
    virtual void disarm() = 0;
    // Whether another saver or a locker covers the screen now, as far as this desktop tells.
    virtual bool screenCovered() { return false; }
    // A program asked that the idle time start again, as input would (SimulateUserActivity).
    virtual void countAsInput() {}

signals:
    void idle();
    void resumed();
    // The desktop's connection is gone (the session ended); the watcher ends with it.
    void gone();
};

}  // namespace vorl
