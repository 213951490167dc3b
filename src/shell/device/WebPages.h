#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Quillmere {

// The two pages outside the game that it can open.
struct WebPages {
    std::string StorePage;  // the application's ID is added as the query's "id"
    std::string FeedbackForm;
};
BOOST_DESCRIBE_STRUCT(WebPages, (), (StorePage, FeedbackForm))

}  // namespace Quillmere
