#include "platform/services/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// curl_global_init is not thread-safe: it runs once, on the first client made.
void InitCurlOnce() {
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

}  // namespace

struct CurlHttp::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<engine::HttpReply> reply = std::make_shared<engine::HttpReply>();
  std::string body;
  char errorText[CURL_ERROR_SIZE] = {};
};

CurlHttp::CurlHttp() {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& t : transfers_) {
    if (multi) curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
  }
  if (multi) curl_multi_cleanup(multi);
}

std::shared_ptr<const engine::HttpReply> CurlHttp::Get(const std::string& url, double timeoutSeconds) {
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  if (!multi_ || !transfer->easy) {
    if (transfer->easy) curl_easy_cleanup(transfer->easy);
    transfer->reply->done = true;
    transfer->reply->error = "the HTTP client could not be set up";
    return transfer->reply;
  }
  CURL* easy = transfer->easy;
  const long timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.0));
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // No signals: the frame thread must never be interrupted by curl's alarm.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    transfer->reply->done = true;
    transfer->reply->error = "the HTTP client refused the request";
    return transfer->reply;
  }
  std::shared_ptr<const engine::HttpReply> reply = transfer->reply;
  transfers_.push_back(std::move(transfer));
  return reply;
}

void CurlHttp::Finish(Transfer& transfer, int result) {
  engine::HttpReply& reply = *transfer.reply;
  reply.done = true;
  reply.ok = result == CURLE_OK;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.body = std::move(transfer.body);
  if (!reply.ok) {
    reply.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(result));
  }
}

void CurlHttp::Poll() {
  if (!multi_ || transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const int result = message->data.result;
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
    curl_multi_remove_handle(multi, easy);
    if (it != transfers_.end()) {
      Finish(**it, result);
      curl_easy_cleanup(easy);
      transfers_.erase(it);
    }
  }
}

}  // namespace platform
