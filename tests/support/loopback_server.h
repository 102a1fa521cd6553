#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <httplib.h>

namespace pelmar {

/// A real web server on this machine. A test that uses it links PkgConfig::httplib.
class LoopbackServer {
 public:
  LoopbackServer() : _port(_server.bind_to_any_port("127.0.0.1")) {
    _server.set_keep_alive_max_count(1);  // Or stopping would wait for an idle connection.
    _server.Get("/endless.*", [](const auto&, auto& response) {
      response.set_chunked_content_provider("image/png", [chunk = std::string(1 << 16, 'x')](size_t, auto& sink) {
        return sink.write(chunk.data(), chunk.size());
      });
    });
    _server.Get("/silent.*", [this](const auto&, auto&) { _isStopping.wait(false); });
  }

  ~LoopbackServer() {
    _isStopping = true;
    _isStopping.notify_all();
    _server.stop();
  }

  /// Add routes before the first `Url`. Under "/endless" a body never ends, and under "/silent" no answer comes.
  httplib::Server& Routes() { return _server; }

  std::string Url(const std::string& path = {}) {
    if (!_thread.joinable()) _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }

 private:
  httplib::Server _server;
  int _port;
  std::atomic<bool> _isStopping = false;
  std::jthread _thread;
};

}  // namespace pelmar
