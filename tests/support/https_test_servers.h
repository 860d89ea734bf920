#pragma once
// HTTP servers a test starts on 127.0.0.1 (tests/platform/https_test_server.py):
// an https one with a certificate the test makes and trusts only where it
// says so, and a plain one. Both serve the server's fixed paths and, under
// "/files/", the files the test hands to Serve. Literal addresses
// only; the server ends with the test.
//
// The test binary defines DRAGSTRIP_TEST_SERVER, the script's path.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace https_test {

// The two servers as one child process; its input is held open while the
// test runs, and closing it (or the test dying) ends it.
class TestServers {
 public:
  bool Start(const std::string& folder, std::string& why) {
    served = folder + "/served";
    std::filesystem::create_directories(served);
    const std::string certificate = folder + "/cert.pem";
    const std::string key = folder + "/key.pem";
    const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                             " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                             key + "' -out '" + certificate + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
      why = "openssl made no certificate";
      return false;
    }
    certificatePath = certificate;
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
      why = "no pipe";
      return false;
    }
    pid = fork();
    if (pid == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      close(toChild[1]);
      close(fromChild[0]);
      execlp("python3", "python3", DRAGSTRIP_TEST_SERVER, certificate.c_str(), key.c_str(), served.c_str(), nullptr);
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    // Kept open until the end: the server must never write into a closed pipe.
    output = fromChild[0];
    std::string line;
    pollfd ready{output, POLLIN, 0};
    while (!line.ends_with('\n') && line.size() < 128 && poll(&ready, 1, 10000) == 1) {
      char byte = 0;
      if (read(output, &byte, 1) != 1) break;
      line += byte;
    }
    if (!line.ends_with('\n') || std::sscanf(line.c_str(), "https %d http %d", &securePort, &plainPort) != 2) {
      why = "the test server did not start";
      return false;
    }
    return true;
  }

  ~TestServers() {
    if (input >= 0) close(input);
    if (output >= 0) close(output);
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }

  std::string Secure(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(securePort) + path;
  }
  std::string Plain(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(plainPort) + path;
  }

  // Served as "/files/<name>".
  void Serve(const std::string& name, const std::string& body) const {
    std::ofstream(served + "/" + name, std::ios::binary) << body;
  }

  std::string certificatePath;

 private:
  pid_t pid = -1;
  int input = -1;
  int output = -1;
  int securePort = 0;
  int plainPort = 0;
  std::string served;
};

}  // namespace https_test
