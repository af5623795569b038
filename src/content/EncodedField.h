#pragma once
// Content attribute values are Base64 of the UTF-8 bytes of their text.
// DecodeField and EncodeField are the one place where that is undone and done.

#include <QString>

// Decodes a stored value. Characters outside the Base64 alphabet are skipped;
// any failure (bad padding, bytes that are not UTF-8) gives the value unchanged.
QString DecodeField(const QString &value);

// Encodes a text the way the content stores it: Base64 of its UTF-8 bytes with
// CR LF after every 76 output characters.
QString EncodeField(const QString &text);
