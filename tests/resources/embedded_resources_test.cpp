// The pictures and the icon embedded in the program are the files of the resources folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "binary.h"
#include "integrali/resources.h"

namespace integrali::test {
namespace {

TEST(EmbeddedResources, MatchTheFiles) {
  risorse::inizializza();
  struct Embedded {
    const char* path;
    const char* file;
  };
  for (const Embedded& e : {Embedded{risorse::kTabella, "tabella.bmp"}, Embedded{risorse::kSegnoIntegrale, "integrale.bmp"},
                            Embedded{risorse::kIcona, "icona.ico"}}) {
    QFile embedded(QString::fromUtf8(e.path));
    ASSERT_TRUE(embedded.open(QIODevice::ReadOnly)) << e.path;
    const QByteArray bytes = embedded.readAll();
    const Bytes expected = read_file(resource_path(e.file));
    ASSERT_EQ(static_cast<std::size_t>(bytes.size()), expected.size()) << e.path;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), reinterpret_cast<const std::uint8_t*>(bytes.constData())))
        << e.path;
  }
}

}  // namespace
}  // namespace integrali::test
