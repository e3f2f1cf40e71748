#pragma once

// What the PAC evaluator and its worker process say to each other over one stream socket: the
// worker's standard input and output.
//
// Every frame is a kind byte, a 32-bit length in host byte order and that many bytes. The
// evaluator sends kScript (the script text) or kQuery (URL, a zero byte, host); the worker answers
// each with any number of kMessage frames (the engine's error lines) and then one kResult frame:
// a status byte (kOk, kFailed), followed for a query by the answer text. When it has set up its
// limits the worker sends one kResult frame with kOk (it is ready).

#include <cstdint>
#include <cstddef>

namespace oboxy::pacworker {

enum Kind : char { kScript = 'S', kQuery = 'Q', kMessage = 'M', kResult = 'R' };
enum Status : char { kOk = '1', kFailed = '0' };

// The processor time one evaluation (a script's first run or one FindProxyForURL call) may take.
constexpr int kCpuLimitMs = 300;
// The time the evaluator waits for one evaluation, lookups of host names the script asks for
// included, leaving out the time the worker or the caller was ready to run but had no processor;
// the worker is ended when it is exceeded.
constexpr int kWallLimitMs = 1000;
// The address space the worker may use, the engine and the script's data included.
constexpr std::size_t kMemoryLimitBytes = std::size_t(64) << 20;
// The longest frame either side accepts.
constexpr std::uint32_t kMaxFrameBytes = 4u << 20;
// The exit code of a worker that ran past its processor time.
constexpr int kExitCpuLimit = 3;

} // namespace oboxy::pacworker
