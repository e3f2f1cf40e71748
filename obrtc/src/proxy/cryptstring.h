#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace obrtc {

// A secret (the proxy password) as the sockets and the authentication see it.
class CryptStringImpl
{
public:
    virtual ~CryptStringImpl() = default;
    virtual size_t length() const = 0;
    // Copies the bytes to dest, and a terminating zero after them when asked.
    virtual void copyTo(char *dest, bool nullTerminate) const = 0;
    // The text for use in a URL.
    virtual std::string encoded() const = 0;
    virtual CryptStringImpl *clone() const = 0;
    virtual void copyBytesTo(std::vector<unsigned char> *dest) const = 0;
};

class EmptyCryptStringImpl : public CryptStringImpl
{
public:
    size_t length() const override { return 0; }
    void copyTo(char *dest, bool nullTerminate) const override;
    std::string encoded() const override { return std::string(); }
    CryptStringImpl *clone() const override { return new EmptyCryptStringImpl(); }
    void copyBytesTo(std::vector<unsigned char> *dest) const override { dest->clear(); }
};

// Holds the secret in plain bytes; the memory is wiped when it goes.
class InsecureCryptStringImpl : public CryptStringImpl
{
public:
    InsecureCryptStringImpl() = default;
    explicit InsecureCryptStringImpl(std::string password)
        : m_password(std::move(password))
    {
    }
    ~InsecureCryptStringImpl() override;
    std::string &password() { return m_password; }
    const std::string &password() const { return m_password; }

    size_t length() const override { return m_password.size(); }
    void copyTo(char *dest, bool nullTerminate) const override;
    std::string encoded() const override { return m_password; }
    CryptStringImpl *clone() const override { return new InsecureCryptStringImpl(m_password); }
    void copyBytesTo(std::vector<unsigned char> *dest) const override;

private:
    std::string m_password;
};

// Owns exactly one secret; copies clone it.
class CryptStringHolder
{
public:
    CryptStringHolder();
    explicit CryptStringHolder(const CryptStringImpl &impl);
    CryptStringHolder(const CryptStringHolder &other);
    CryptStringHolder &operator=(const CryptStringHolder &other);
    ~CryptStringHolder();

    size_t length() const { return m_impl->length(); }
    void copyTo(char *dest, bool nullTerminate) const { m_impl->copyTo(dest, nullTerminate); }
    std::string encoded() const { return m_impl->encoded(); }
    void copyBytesTo(std::vector<unsigned char> *dest) const { m_impl->copyBytesTo(dest); }

private:
    std::unique_ptr<CryptStringImpl> m_impl;
};

// Overwrites memory that held a secret so that the compiler cannot drop the writes.
void secureZero(void *data, size_t size);

} // namespace obrtc
