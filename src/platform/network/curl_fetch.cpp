/*
 * Runs downloads on one curl multi handle without blocking the frame. Get sets up a transfer and
 * queues it, answering nothing itself, even when curl failed to start. Poll does the rest in a
 * fixed order: it drops abandoned requests, lets curl move, turns finished transfers into answers,
 * then sweeps the list for file addresses, failed starts and progress. Curl holds raw pointers
 * into each Transfer, so a Transfer must outlive its easy handle.
 */
#include "platform/network/curl_fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Kept behind a unique_ptr because curl stores its address and that of errorText; growing or
// erasing the list must not move it.
struct Transfer {
  std::shared_ptr<ImageRequest> request;
  // Null for a "file://" address or a request that failed to start.
  CURL* easy = nullptr;
  std::string startError;
  std::vector<uint8_t> body;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

size_t Receive(char* data, size_t size, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const size_t length = size * count;
  // The room left is found by subtraction, so nothing overflows when the cap is SIZE_MAX. With a
  // cap of 100 and 90 bytes held, a chunk of 10 fits and one of 11 ends the transfer.
  if (length > transfer.request->maxBytes - std::min(transfer.body.size(), transfer.request->maxBytes)) {
    transfer.overCap = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer.body.insert(transfer.body.end(), data, data + length);
  return length;
}

std::string Why(const Transfer& transfer, CURLcode code) {
  // errorText stays empty when curl has no detail; the general text for the code is used then.
  const std::string detail = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return "timed out: " + detail;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "refused, not https: " + detail;
    default:
      return detail;
  }
}

}  // namespace

struct CurlFetch::Transfers {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> list;

  void Drop(Transfer& transfer) {
    if (!transfer.easy) return;
    // The handle must leave the multi before it is cleaned up. Setting it to null makes a second
    // Drop do nothing.
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  }
};

CurlFetch::CurlFetch(CurlFetchSettings chosen) : settings(std::move(chosen)), transfers(std::make_unique<Transfers>()) {
  // A static, so the global set-up runs once however many fetchers are made. If it fails, multi
  // stays null and Get records a start error for web addresses.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (initialised) transfers->multi = curl_multi_init();
}

CurlFetch::~CurlFetch() {
  // Easy handles go before the multi they belong to.
  for (const auto& transfer : transfers->list) transfers->Drop(*transfer);
  if (transfers->multi) curl_multi_cleanup(transfers->multi);
}

std::shared_ptr<ImageRequest> CurlFetch::Get(const std::string& address, size_t maxBytes) {
  auto request = std::make_shared<ImageRequest>();
  request->address = address;
  request->maxBytes = maxBytes;
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  if (!address.starts_with(kFileScheme)) {
    CURL* easy = transfers->multi ? curl_easy_init() : nullptr;
    if (!easy) {
      transfer->startError = "the HTTP client did not start";
    } else {
      curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
      // Nothing but https, first address and redirects alike.
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
      // No signals for time-outs: the game owns the process's signals.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      // curl_off_t is signed, so a cap too large for it is not passed on; Receive still counts the
      // bytes.
      if (maxBytes < static_cast<size_t>(INT64_MAX))
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
      if (!settings.certificateAuthorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.certificateAuthorities.c_str());
      curl_easy_setopt(easy, CURLOPT_USERAGENT, "dragstrip");
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
      curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
      if (curl_multi_add_handle(transfers->multi, easy) == CURLM_OK) {
        transfer->easy = easy;
      } else {
        curl_easy_cleanup(easy);
        transfer->startError = "the HTTP client did not take the request";
      }
    }
  }
  transfers->list.push_back(std::move(transfer));
  return request;
}

size_t CurlFetch::Poll() {
  std::vector<std::unique_ptr<Transfer>>& list = transfers->list;
  size_t answered = 0;
  // Done first, so that curl does no more work for a request nobody waits for.
  std::erase_if(list, [this](const std::unique_ptr<Transfer>& transfer) {
    if (!Abandoned(transfer->request)) return false;
    transfers->Drop(*transfer);
    return true;
  });
  if (transfers->multi) {
    int running = 0;
    curl_multi_perform(transfers->multi, &running);
    (void)running;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(transfers->multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      char* owner = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
      auto* transfer = reinterpret_cast<Transfer*>(owner);
      if (!transfer) continue;
      const CURLcode code = message->data.result;
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      ImageRequest& request = *transfer->request;
      // Checked before the general error, because Receive's refusal arrives here as a plain write
      // error.
      if (transfer->overCap || code == CURLE_FILESIZE_EXCEEDED)
        Finish(request, OverCap(request), {});
      else if (code != CURLE_OK)
        Finish(request, Why(*transfer, code), {});
      else if (status < 200 || status > 299)
        Finish(request, "HTTP " + std::to_string(status), {});
      else
        Finish(request, {}, std::move(transfer->body));
      // Finish has set isDone by now, so the sweep below counts this null handle as answered and
      // does not read it as a file. Removing the handle also ends the life of message, hence the
      // earlier copy in code.
      transfers->Drop(*transfer);
    }
  }
  std::erase_if(list, [&answered](const std::unique_ptr<Transfer>& transfer) {
    ImageRequest& request = *transfer->request;
    if (!request.isDone && !transfer->easy) {
      if (!transfer->startError.empty())
        Finish(request, transfer->startError, {});
      else
        FinishFromFile(request);
    }
    if (request.isDone) {
      ++answered;
      return true;
    }
    curl_off_t length = -1, received = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_easy_getinfo(transfer->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    // An unknown length comes as -1 and leaves progress alone; 25,000 of 100,000 bytes gives 0.25.
    if (length > 0) request.progress = std::clamp(static_cast<float>(received) / static_cast<float>(length), 0.0f, 1.0f);
    return false;
  });
  return answered;
}

size_t CurlFetch::Pending() const { return transfers->list.size(); }

}  // namespace platform
