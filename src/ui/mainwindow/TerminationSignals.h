// The termination signals of a window program, turned into calls in the event loop. SIGTERM,
// SIGINT and SIGHUP ask the program to close; SIGQUIT asks it to leave at once, after which the
// signal does what it does by default (the program ends with a core dump). The same signal
// sent again before the program got to the first takes its default action at once.
//
// The handler itself only writes the signal's number into a socket pair (a self-pipe); a
// notifier reads it in the event loop, where the program may do anything.
#pragma once

#include <QObject>
#include <array>

class QSocketNotifier;

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 signals:
  void CloseRequested();  // SIGTERM, SIGINT, SIGHUP
  void QuitRequested();   // SIGQUIT: connected slots run before the program ends

 private:
  void Receive();

  std::array<int, 2> pipe_{-1, -1};  // [0] read by the notifier, [1] written by the handler
  QSocketNotifier* notifier_ = nullptr;
};
