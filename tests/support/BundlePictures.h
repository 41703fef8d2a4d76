#pragma once

#include "app/App.h"
#include "core/GlobalImages.h"
#include "framework/NamedPictures.h"

// The drawn controls find the pictures of the built bundle while it lives, as
// they do in the running program.
class BundlePictures {
public:
    BundlePictures() {
        App::Instance().SetBundleFolder(QStringLiteral(VANTOR_TEST_BUNDLE_DIR));
        NamedPictures::SetLookup(GlobalImages::Named);
    }
    ~BundlePictures() {
        NamedPictures::SetLookup(nullptr);
        App::Instance().SetBundleFolder(QString());
    }
    BundlePictures(const BundlePictures&) = delete;
    BundlePictures& operator=(const BundlePictures&) = delete;
};
