// The maker's and author's constants: web site, tagline, contact numbers.
#pragma once

// Literal macros, so that texts of the templates can be joined at compile time.
#define TAGFORGE_MAKER_DOMAIN "www.corvane.example"
#define TAGFORGE_MAKER_ADDRESS "http://www.corvane.example"
#define TAGFORGE_MAKER_TAGLINE "用心打造每一套模板"
#define TAGFORGE_MAKER_EMAIL "support@corvane.example"
#define TAGFORGE_AUTHOR_NICKNAME "铁砧"
#define TAGFORGE_AUTHOR_IM_NUMBER "1234567"
#define TAGFORGE_AUTHOR_IM_GROUP "7654321"
// The official forum of the template system, as the reference examples cite it.
#define TAGFORGE_FORUM_ADDRESS "http://bbs.phpcms.cn"
