// Failure to read a data file: names the file and the field so the author can mend it.
#pragma once
#include <stdexcept>
#include <string>

namespace eng {

class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string field, const std::string& why)
      : std::runtime_error(file + ": " + field + ": " + why),
        file_(std::move(file)),
        field_(std::move(field)) {}
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_, field_;
};

}  // namespace eng
