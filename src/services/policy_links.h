#pragma once
// The web addresses of the maker's privacy policy and terms of use, kept in
// this one place; the screens that link to them read them here. A build for
// another publisher (or a test) sets its own.

#include <string>

struct PolicyLinks {
  std::string privacyPolicyAddress = "https://dragstrip.invalid/privacy-policy.txt";
  std::string termsAddress = "https://dragstrip.invalid/terms-of-use.html";

  // The addresses in use; every reset puts the defaults back.
  static PolicyLinks& Current();
};
