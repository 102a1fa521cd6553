/*
 * Passes lines between a host and the main thread over two descriptors, with one pump thread that
 * does the reading and writing. Send puts a line in the backlog and wakes the pump, which writes
 * once the output has room. Bytes read are cut into lines and posted to the main loop, which
 * raises OnText; input is not watched again until that batch is through. The end of input or a
 * broken output leads to OnClosed. Destroying the channel stops the pump, which first tries to
 * write what is left.
 */
#include "platform/device/host/stdio_host_channel.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <deque>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>

#include "platform/device/file_descriptor.h"
#include "platform/device/host/line_splitter.h"
#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar {
namespace {

constexpr size_t kBytesPerFrame = size_t{64} << 10;
constexpr size_t kLinesPerFrame = 256;
constexpr int kFarewellMilliseconds = 2000;
constexpr int kForever = -1;
constexpr int kUnwatched = -1;

bool IsWorthRetrying(ssize_t result) { return result < 0 && (errno == EINTR || errno == EAGAIN); }

/// A write to a host that has gone then fails, and does not end the program.
void BlockSignalsOnThisThread() {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

/// The bytes that the host has yet to take, shared by the two threads.
class Backlog {
 public:
  bool Add(std::string_view bytes) {
    const std::scoped_lock lock(_mutex);
    // A line is refused whole, so that its start cannot go out without its end.
    if (_bytes.size() + bytes.size() > StdioHostChannel::kLargestBacklog) return false;
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return true;
  }

  /// No more than a pipe that has room takes without waiting.
  std::string Front() {
    const std::scoped_lock lock(_mutex);
    return {_bytes.begin(), _bytes.begin() + std::min<ssize_t>(std::ssize(_bytes), PIPE_BUF)};
  }

  void Drop(ssize_t count) {
    const std::scoped_lock lock(_mutex);
    // This is right only because the pump thread alone removes bytes: lines added since Front go
    // to the end.
    _bytes.erase(_bytes.begin(), _bytes.begin() + count);
  }

 private:
  std::mutex _mutex;
  std::deque<char> _bytes;
};

}  // namespace

class StdioHostChannel::Pump : public std::enable_shared_from_this<Pump> {
 public:
  Pump(IHostChannel& channel, int input, int output) : _channel(channel), _input(input), _output(output) {}

  // Kept out of the constructor: there weak_from_this is still empty, and the thread could use
  // members not yet initialized.
  void Start() {
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }

  void Stop() {
    _isClosed = true;
    _thread.request_stop();
    // Must follow the request to stop, or the pump could wake, see no request and wait again
    // without end.
    Wake();
    _thread.join();
  }

  void Send(std::string_view line) {
    if (_isOutputBroken) return;
    if (!_backlog.Add(line)) BreakOutput("it has stopped reading");
    Wake();
  }

 private:
  void Run(const std::stop_token& stop) {
    BlockSignalsOnThisThread();
    while (!stop.stop_requested()) Exchange(kForever);
    // From here on only output matters. The time limit holds for each wait, not for the whole, so
    // a host that reads slowly but steadily still gets the rest.
    _isInputOver = true;
    while (!Unsent().empty() && Exchange(kFarewellMilliseconds)) continue;
  }

  /// False when nothing happened in that time.
  bool Exchange(int milliseconds) {
    const std::string unsent = Unsent();
    // poll passes over negative descriptors. The output is watched only while there are bytes to
    // send, since a pipe with room would otherwise end each wait at once.
    std::array<pollfd, 3> watched{{{_wake.Number(), POLLIN},
                                   {_isInputOver || _isDelivering ? kUnwatched : _input, POLLIN},
                                   {unsent.empty() ? kUnwatched : _output, POLLOUT}}};
    if (poll(watched.data(), watched.size(), milliseconds) == 0) return false;
    const auto& [wake, input, output] = watched;
    if (eventfd_t count = 0; wake.revents) eventfd_read(_wake.Number(), &count);
    if (input.revents) Read();
    if (output.revents) Write(unsent);
    return true;
  }

  std::string Unsent() { return _isOutputBroken ? "" : _backlog.Front(); }

  void Read() {
    const ssize_t count = read(_input, _buffer.data(), _buffer.size());
    if (IsWorthRetrying(count)) return;
    _isInputOver = count <= 0;
    auto lines = _isInputOver ? _splitter.Finish() : _splitter.Feed({_buffer.data(), static_cast<size_t>(count)});
    if (!lines.IsEmpty()) HandOver(std::move(lines));
    // Finish gives at most one line, and earlier batches are through before input is read again,
    // so one pass of Deliver is enough for the last text.
    if (_isInputOver) OnMainThread([](Pump& pump) { pump.Close(); });
  }

  void Write(std::string_view bytes) {
    const ssize_t count = write(_output, bytes.data(), bytes.size());
    if (count >= 0) return _backlog.Drop(count);
    if (!IsWorthRetrying(count)) BreakOutput("it has closed its end");
  }

  /// Reading rests until the lines are taken, so a flood waits in the host's pipe and not in our memory.
  void HandOver(LineSplitter::Lines lines) {
    // Set before posting, or the main thread could clear it first and reading would never resume.
    _isDelivering = true;
    OnMainThread([lines = std::move(lines)](Pump& pump) { pump.Accept(lines); });
  }

  void Accept(const LineSplitter::Lines& lines) {
    if (lines.OverLong) Console::LogError(fmt::format("Dropped a host line of more than {} bytes", kLongestLine));
    _undelivered.assign(lines.Texts.begin(), lines.Texts.end());
    Deliver();
  }

  void Deliver() {
    for (size_t count = 0; count < kLinesPerFrame && !_undelivered.empty(); ++count) {
      // Once closed, the remaining lines are discarded without touching the channel, which may be
      // gone by then.
      if (!_isClosed) RunReportingErrors([this] { _channel.OnText.Raise(_undelivered.front()); });
      _undelivered.pop_front();
    }
    // A batch of 600 lines takes three passes, of 256, 256 and 88, and reading rests throughout.
    if (!_undelivered.empty()) return OnMainThread(&Pump::Deliver);
    _isDelivering = false;
    Wake();
  }

  void BreakOutput(const char* reason) {
    // Both threads can get here, and only the first call reports. Posting keeps OnClosed from
    // being raised inside Send.
    if (_isOutputBroken.exchange(true)) return;
    OnMainThread([reason](Pump& pump) {
      Console::LogError(fmt::format("Cannot write to the host: {}", reason));
      pump.Close();
    });
  }

  void Close() {
    if (!std::exchange(_isClosed, true)) _channel.OnClosed.Raise();
  }

  void OnMainThread(std::function<void(Pump&)> action) {
    // The pump is held weakly, so work still queued when it is destroyed does nothing.
    _loop.Post([self = weak_from_this(), action = std::move(action)] {
      if (const auto pump = self.lock()) action(*pump);
    });
  }

  void Wake() { eventfd_write(_wake.Number(), 1); }

  IHostChannel& _channel;
  FrameLoop& _loop = FrameLoop::Current();
  const int _input;
  const int _output;
  const FileDescriptor _wake{eventfd(0, EFD_CLOEXEC)};
  Backlog _backlog;
  std::atomic<bool> _isDelivering = false;
  std::atomic<bool> _isOutputBroken = false;

  // The main thread's.
  bool _isClosed = false;
  std::deque<std::string> _undelivered;
  std::jthread _thread;

  // The pump thread's.
  std::array<char, kBytesPerFrame> _buffer{};
  LineSplitter _splitter{kLongestLine};
  bool _isInputOver = false;
};

StdioHostChannel::StdioHostChannel() : StdioHostChannel(STDIN_FILENO, STDOUT_FILENO) {}

StdioHostChannel::StdioHostChannel(int input, int output) : _pump(std::make_shared<Pump>(*this, input, output)) {
  _pump->Start();
}

StdioHostChannel::~StdioHostChannel() { _pump->Stop(); }

void StdioHostChannel::Send(std::string text) { _pump->Send(text += '\n'); }

}  // namespace pelmar
