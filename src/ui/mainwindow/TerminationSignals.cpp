#include "ui/mainwindow/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

constexpr std::array<int, 4> HandledSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The only state a signal handler can reach: the writing end of the self-pipe.
volatile std::sig_atomic_t signalPipe = -1;

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

// The same signal once more takes its default action: a program that cannot get back to its
// event loop still ends.
void OnSignal(int signal) {
  SetHandler(signal, SIG_DFL);
  const auto number = static_cast<unsigned char>(signal);
  [[maybe_unused]] ssize_t written = write(signalPipe, &number, 1);  // a full pipe already holds a request
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe_.data()) != 0) return;
  signalPipe = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Receive);
  for (int signal : HandledSignals) SetHandler(signal, OnSignal);
}

TerminationSignals::~TerminationSignals() {
  if (pipe_[0] < 0) return;
  for (int signal : HandledSignals) SetHandler(signal, SIG_DFL);
  signalPipe = -1;
  close(pipe_[0]);
  close(pipe_[1]);
}

void TerminationSignals::Receive() {
  unsigned char number = 0;
  while (read(pipe_[0], &number, 1) == 1) {
    if (number != SIGQUIT) {
      emit CloseRequested();
      continue;
    }
    emit QuitRequested();
    raise(SIGQUIT);  // its default action, set by the handler
  }
}
