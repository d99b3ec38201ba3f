#include "platform/services/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "platform/services/RuntimeLibrary.h"

namespace platform {

namespace {

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

}  // namespace

// The libcurl functions the client calls, looked up in the library loaded at run time.
// decltype keeps each one's type the header's own.
struct CurlHttp::Curl {
  explicit Curl(const std::vector<std::string>& names) : library(names) {
    ready = library.Find(globalInit, "curl_global_init") && library.Find(multiInit, "curl_multi_init") &&
            library.Find(multiAdd, "curl_multi_add_handle") && library.Find(multiRemove, "curl_multi_remove_handle") &&
            library.Find(multiPerform, "curl_multi_perform") && library.Find(multiInfoRead, "curl_multi_info_read") &&
            library.Find(multiCleanup, "curl_multi_cleanup") && library.Find(easyInit, "curl_easy_init") &&
            library.Find(easySetopt, "curl_easy_setopt") && library.Find(easyGetinfo, "curl_easy_getinfo") &&
            library.Find(easyStrerror, "curl_easy_strerror") && library.Find(easyCleanup, "curl_easy_cleanup");
  }

  RuntimeLibrary library;
  bool ready = false;
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_add_handle) multiAdd = nullptr;
  decltype(&curl_multi_remove_handle) multiRemove = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
};

struct CurlHttp::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<engine::HttpReply> reply = std::make_shared<engine::HttpReply>();
  std::string body;
  char errorText[CURL_ERROR_SIZE] = {};
};

CurlHttp::CurlHttp(engine::Log* log, std::vector<std::string> libraryNames)
    : log_(log), libraryNames_(std::move(libraryNames)) {}

CurlHttp::~CurlHttp() {
  if (!curl_ || !curl_->ready) return;
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& t : transfers_) {
    if (multi) curl_->multiRemove(multi, t->easy);
    curl_->easyCleanup(t->easy);
  }
  if (multi) curl_->multiCleanup(multi);
}

bool CurlHttp::SetUp() {
  if (curl_) return setUpError_.empty();
  curl_ = std::make_unique<Curl>(libraryNames_);
  if (curl_->ready) {
    // curl_global_init is not thread-safe: once per process, on the first client used, which
    // is on the frame thread.
    static const CURLcode globalInit = curl_->globalInit(CURL_GLOBAL_DEFAULT);
    if (globalInit != CURLE_OK) {
      setUpError_ = std::string("curl_global_init failed: ") + curl_->easyStrerror(globalInit);
    } else if (!(multi_ = curl_->multiInit())) {
      setUpError_ = "curl_multi_init failed";
    }
  } else {
    setUpError_ = curl_->library.Error();
  }
  if (setUpError_.empty()) return true;
  setUpError_ = "the HTTP client could not be set up: " + setUpError_;
  if (log_) log_->Write("http: " + setUpError_);
  return false;
}

std::shared_ptr<const engine::HttpReply> CurlHttp::Get(const std::string& url, double timeoutSeconds) {
  auto transfer = std::make_unique<Transfer>();
  if (!SetUp()) {
    transfer->reply->done = true;
    transfer->reply->error = setUpError_;
    return transfer->reply;
  }
  const Curl& curl = *curl_;
  transfer->easy = curl.easyInit();
  if (!transfer->easy) {
    transfer->reply->done = true;
    transfer->reply->error = "the HTTP client could not be set up: curl_easy_init failed";
    return transfer->reply;
  }
  CURL* easy = transfer->easy;
  const long timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.0));
  curl.easySetopt(easy, CURLOPT_URL, url.c_str());
  curl.easySetopt(easy, CURLOPT_HTTPGET, 1L);
  curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // No signals: the frame thread must never be interrupted by curl's alarm.
  curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Append);
  curl.easySetopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl.easySetopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl.multiAdd(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl.easyCleanup(easy);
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
  curl_->easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.body = std::move(transfer.body);
  if (!reply.ok) {
    reply.error = transfer.errorText[0] ? transfer.errorText : curl_->easyStrerror(static_cast<CURLcode>(result));
  }
}

void CurlHttp::Poll() {
  if (!multi_ || transfers_.empty()) return;
  const Curl& curl = *curl_;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl.multiPerform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl.multiInfoRead(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const int result = message->data.result;
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
    curl.multiRemove(multi, easy);
    if (it != transfers_.end()) {
      Finish(**it, result);
      curl.easyCleanup(easy);
      transfers_.erase(it);
    }
  }
}

}  // namespace platform
