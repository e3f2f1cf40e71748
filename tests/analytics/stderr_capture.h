#pragma once

// Collects what the process writes to its standard error stream while the object lives.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

class StderrCapture {
public:
    StderrCapture()
    {
        char path[] = "/tmp/ob-stderr-XXXXXX";
        m_fd = mkstemp(path);
        m_path = path;
        std::cerr.flush();
        fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_fd, STDERR_FILENO);
    }
    ~StderrCapture()
    {
        restore();
        unlink(m_path.c_str());
    }

    // Stops capturing and gives what was written.
    std::string text()
    {
        restore();
        std::ifstream in(m_path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::cerr.flush();
        fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        close(m_fd);
        m_saved = -1;
    }

    std::string m_path;
    int m_fd = -1;
    int m_saved = -1;
};
