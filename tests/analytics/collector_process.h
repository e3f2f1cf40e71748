#pragma once

// Starts tests/tools/analytics-collector.py on a free loopback port and talks to its control
// endpoints. Plain C++ (POSIX and libcurl) so that tests, the thread-sanitizer run and the
// benchmarks can all use it.

#include <csignal>
#include <cstdio>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

extern char** environ;

class CollectorProcess {
public:
    ~CollectorProcess() { stop(); }

    // Starts the collector (on port, or a free one for 0); false when it did not report its port.
    bool start(const std::string& script, int port = 0)
    {
        int out[2];
        if (pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string portText = std::to_string(port);
        const char* argv[] = {"python3", script.c_str(), "--port", portText.c_str(), nullptr};
        const int rc = posix_spawnp(&m_pid, "python3", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            m_pid = 0;
            return false;
        }
        FILE* stream = fdopen(out[0], "r");
        char line[64] = {};
        if (!stream || !fgets(line, sizeof line, stream) || sscanf(line, "PORT %d", &m_port) != 1)
            m_port = 0;
        if (stream)
            fclose(stream);
        if (m_port == 0)
            stop();
        return m_port != 0;
    }

    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = 0;
    }

    int port() const { return m_port; }
    std::string hostPort() const { return "127.0.0.1:" + std::to_string(m_port); }

    bool control(const nlohmann::json& wanted)
    {
        std::string reply;
        return request("/control", wanted.dump(), &reply);
    }

    // The records of every POST so far (see the collector's description).
    nlohmann::json requests()
    {
        std::string reply;
        if (!request("/requests", std::string(), &reply))
            return nlohmann::json::array();
        return nlohmann::json::parse(reply, nullptr, false);
    }

    // Events of the requests answered with 2xx, in order of arrival.
    nlohmann::json deliveredEvents()
    {
        nlohmann::json events = nlohmann::json::array();
        for (const auto& record : requests()) {
            const int status = record.value("status", 0);
            if (status >= 200 && status < 300)
                for (const auto& event : record["events"])
                    events.push_back(event);
        }
        return events;
    }

private:
    bool request(const std::string& path, const std::string& postBody, std::string* reply)
    {
        CURL* curl = curl_easy_init();
        if (!curl)
            return false;
        const std::string url = "http://" + hostPort() + path;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
        if (!postBody.empty()) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody.c_str());
        }
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
            static_cast<std::string*>(out)->append(data, size * count);
            return size * count;
        });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, reply);
        const CURLcode rc = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        return rc == CURLE_OK && status == 200;
    }

    pid_t m_pid = 0;
    int m_port = 0;
};
