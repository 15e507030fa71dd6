/*
 * Turns the declarations of spot kinds, spot scripts and room scripts into a JSON schema, a data
 * listing and Markdown text. levelSchema() parses a fixed skeleton and fills in its spot and
 * script entries, with one if/then case per declaration built by kindCase(). kindsReference()
 * writes a summary table and then a section per declaration through the text helpers, which append
 * to one growing string. withKindsReference() puts that text between two marks of a document. The
 * functions here keep nothing between calls, so a key added to a declaration reaches these outputs
 * without a change in this code.
 */
#include "levels/level_schema.h"

#include "levels/scripts.h"
#include "spots/kind_decl.h"

namespace kh {

namespace {

// Everything of the schema but the spot entry, which the declarations write.
const char* kSkeleton = R"schema({
  "$schema": "https://json-schema.org/draft/2020-12/schema",
  "$id": "https://kelmoor-hollows.example/levels/level.schema.json",
  "title": "A level of Kelmoor Hollows",
  "description": "One level: its items, flags, inspect windows, the level-wide values and every room with its zoom spots. Numbers of items and flags count from 1. Keys under \"art\" belong to the art builder; the game ignores them. \"note\" is free text for the designer.",
  "type": "object",
  "required": [
    "level",
    "store",
    "items",
    "flags",
    "door",
    "scenes"
  ],
  "properties": {
    "level": {
      "type": "integer",
      "minimum": 1
    },
    "title": {
      "type": "string"
    },
    "store": {
      "type": "string",
      "minLength": 1,
      "description": "the name of the level's local store (its saved record)"
    },
    "items": {
      "type": "array",
      "minItems": 1,
      "maxItems": 31,
      "items": {
        "type": "object",
        "required": [
          "name"
        ],
        "properties": {
          "name": {
            "type": "string"
          },
          "art": {
            "type": "object"
          }
        }
      },
      "description": "item k is entry k; at most 31 items (the level check's sets of items hold 31)"
    },
    "flags": {
      "type": "integer",
      "minimum": 1,
      "maximum": 1024,
      "description": "the size of HIT_ARR"
    },
    "lateFlags": {
      "type": "integer",
      "minimum": 0,
      "maximum": 1023,
      "description": "flags past \"flags\" that join HIT_ARR when first set; flags and late flags together at most 1024"
    },
    "gated": {
      "type": "object",
      "required": [
        "scene",
        "spot",
        "flag"
      ],
      "properties": {
        "scene": {
          "type": "integer",
          "minimum": 1
        },
        "spot": {
          "type": "integer",
          "minimum": 1
        },
        "flag": {
          "type": "integer",
          "minimum": 1
        }
      },
      "description": "a spot offered only once a flag is set"
    },
    "windows": {
      "type": "array",
      "items": {
        "$ref": "#/$defs/window"
      },
      "description": "window N is entry N, frame N of InWind"
    },
    "dropSelectionOnViewChange": {
      "type": "boolean"
    },
    "changedLook": {
      "type": "object",
      "required": [
        "item",
        "flag"
      ],
      "properties": {
        "item": {
          "type": "integer",
          "minimum": 1
        },
        "flag": {
          "type": "integer",
          "minimum": 1
        }
      }
    },
    "door": {
      "type": "object",
      "required": [
        "scene",
        "ready",
        "passed"
      ],
      "properties": {
        "scene": {
          "type": "integer",
          "minimum": 1
        },
        "ready": {
          "type": "integer",
          "minimum": 1
        },
        "passed": {
          "type": "integer",
          "minimum": 1
        }
      }
    },
    "scripts": {
      "type": "array",
      "items": {
        "type": "object",
        "required": [
          "script"
        ],
        "properties": {
          "script": {
            "type": "string"
          }
        }
      },
      "description": "the level's own behaviours in code, with their numbers"
    },
    "MHitArr": {
      "type": "array",
      "prefixItems": [
        {
          "const": ""
        }
      ],
      "items": {
        "type": "integer"
      }
    },
    "OBJ_HIT_ARR": {
      "type": "array",
      "prefixItems": [
        {
          "const": ""
        }
      ],
      "items": {
        "type": "integer"
      }
    },
    "folwercount": {
      "type": "boolean"
    },
    "glow": {
      "$ref": "#/$defs/glow"
    },
    "art": {
      "type": "object"
    },
    "note": {
      "type": "string"
    },
    "scenes": {
      "type": "array",
      "minItems": 1,
      "maxItems": 4,
      "items": {
        "$ref": "#/$defs/scene"
      },
      "description": "scene s is entry s"
    }
  },
  "$defs": {
    "flag": {
      "type": "integer",
      "minimum": 1
    },
    "item": {
      "type": "integer",
      "minimum": 1
    },
    "offers": {
      "oneOf": [
        {
          "type": "integer",
          "minimum": 0
        },
        {
          "type": "array",
          "items": {
            "type": "integer",
            "minimum": 1
          }
        }
      ]
    },
    "color": {
      "type": "string",
      "pattern": "^#[0-9A-Fa-f]{6}$"
    },
    "glow": {
      "type": "object",
      "required": [
        "color",
        "alpha",
        "blurX",
        "blurY",
        "strength",
        "quality"
      ],
      "properties": {
        "color": {
          "$ref": "#/$defs/color"
        },
        "alpha": {
          "type": "number"
        },
        "blurX": {
          "type": "number"
        },
        "blurY": {
          "type": "number"
        },
        "strength": {
          "type": "number"
        },
        "quality": {
          "type": "integer"
        },
        "inner": {
          "type": "boolean"
        },
        "knockout": {
          "type": "boolean"
        }
      }
    },
    "glowRef": {
      "$ref": "#/$defs/glow",
      "description": "a glow of its own; without it the level's \"glow\""
    },
    "mark": {
      "type": "object",
      "required": [
        "first",
        "last",
        "glow"
      ],
      "properties": {
        "first": {
          "type": "integer",
          "minimum": 1
        },
        "last": {
          "type": "integer",
          "minimum": 1
        },
        "glow": {
          "$ref": "#/$defs/glow"
        }
      }
    },
    "partners": {
      "oneOf": [
        {
          "enum": [
            "all",
            "row"
          ],
          "description": "every tile with every other; or neighbours in a row"
        },
        {
          "type": "object",
          "required": [
            "hub"
          ],
          "properties": {
            "hub": {
              "type": "integer",
              "minimum": 1
            }
          },
          "additionalProperties": false,
          "description": "one hub tile with every other, the others only with the hub"
        },
        {
          "type": "array",
          "items": {
            "type": "array",
            "items": {
              "type": "integer",
              "minimum": 1
            }
          },
          "description": "entry i: the tiles tile i may trade with"
        }
      ]
    },
    "swapHandlers": {
      "type": "object",
      "properties": {
        "setup": {
          "type": "string"
        },
        "tileTap": {
          "type": "string"
        },
        "swapEnd": {
          "type": "string"
        },
        "check": {
          "type": "string"
        },
        "markerEnd": {
          "type": "string"
        }
      }
    },
    "condition": {
      "oneOf": [
        {
          "type": "object",
          "required": [
            "item"
          ],
          "properties": {
            "item": {
              "$ref": "#/$defs/item"
            }
          },
          "additionalProperties": false
        },
        {
          "type": "object",
          "required": [
            "flag"
          ],
          "properties": {
            "flag": {
              "$ref": "#/$defs/flag"
            }
          },
          "additionalProperties": false
        }
      ]
    },
    "window": {
      "type": "object",
      "required": [
        "kind",
        "item",
        "flag"
      ],
      "properties": {
        "kind": {
          "enum": [
            "openable",
            "still"
          ]
        },
        "item": {
          "$ref": "#/$defs/item"
        },
        "flag": {
          "$ref": "#/$defs/flag"
        },
        "contains": {
          "type": "integer",
          "minimum": 0
        },
        "note": {
          "type": "string"
        },
        "removal": {
          "type": "array",
          "items": {
            "oneOf": [
              {
                "type": "object",
                "required": [
                  "taken"
                ],
                "properties": {
                  "taken": {
                    "$ref": "#/$defs/item"
                  }
                }
              },
              {
                "type": "object",
                "required": [
                  "never"
                ],
                "properties": {
                  "never": {
                    "const": true
                  }
                }
              }
            ]
          }
        }
      }
    },
    "scene": {
      "type": "object",
      "required": [
        "spots"
      ],
      "properties": {
        "art": {
          "type": "object"
        },
        "note": {
          "type": "string"
        },
        "spots": {
          "type": "array",
          "minItems": 1,
          "maxItems": 32,
          "items": {
            "$ref": "#/$defs/spot"
          },
          "description": "spot n is entry n: the clip m<n>, named Z_<n>_CLIP<s>"
        }
      }
    }
  }
})schema";

// Builds one case of an allOf list: if the entry's key `on` equals `value`, then the keys declared
// by `k` apply. The same builder serves kinds (`on` is "kind") and both sorts of scripts (`on` is
// "script"). For a declaration with a required key a and an optional key b, the then part
// describes `on`, a and b but requires a alone.
Json kindCase(const KindDecl& k, const char* on, const std::string& value) {
  Json req = Json::array(), props = Json::object();
  // The deciding key stands beside the declared ones, so this branch by itself names each key the
  // entry may hold for this value, apart from the shared ones.
  props[on] = {{"const", value}};
  for (const KeyDecl& key : k.keys) {
    props[key.name] = keySchema(key);
    if (key.required) req.push_back(key.name);
  }
  Json then{{"properties", props}};
  // With no required keys the list is left out, not written as an empty array.
  if (!req.empty()) then["required"] = req;
  then["description"] = k.meaning;
  // The condition also requires `on` to be present. In JSON Schema "properties" says nothing about
  // a key that is absent, so without this an entry lacking `on` would match the condition of each
  // case and be held to the keys of them all at once.
  return {{"if", {{"properties", {{on, {{"const", value}}}}}, {"required", {on}}}}, {"then", then}};
}

// Makes text fit for a Markdown table cell by escaping its pipes, which would otherwise start a
// new column. Newlines are left as they are, so a meaning that goes into a table must be a single
// line.
std::string cell(std::string s) {
  // The step of 2 passes the backslash and the pipe just written; a smaller step would find the
  // same pipe again and never end. In "a|b" the pipe is at 1, the text becomes four characters
  // long and the search goes on at 3, the b.
  for (std::size_t i = 0; (i = s.find('|', i)) != std::string::npos; i += 2) s.replace(i, 1, "\\|");
  return s;
}

// The order of the tests matters: a required key shows "required" even if it has a fallback. A
// null fallback means there is no default value to print, except that a glow then comes from the
// level. Strings are quoted by hand and other values printed as JSON, so false shows as `false`.
std::string defaultText(const KeyDecl& k) {
  if (k.required) return "required";
  if (k.fallback.is_null()) return k.type == KeyType::Glow ? "the level's `glow`" : "none";
  if (k.fallback.is_string()) return "`\"" + k.fallback.get<std::string>() + "\"`";
  return "`" + k.fallback.dump() + "`";
}

std::string typeText(const KeyDecl& k) {
  std::string t = typeName(k.type);
  // A choice shows its allowed values in place of the type's name: choices near and far give
  // `"near"` or `"far"`, quoted as they are typed in the file.
  if (k.type == KeyType::Choice) {
    t = "";
    for (const std::string& c : k.choices) t += (t.empty() ? "" : " or ") + ("`\"" + c + "\"`");
  }
  if ((k.type == KeyType::Item || k.type == KeyType::Flag) && k.zeroIsNone) t += " or 0";
  // Only a lower limit above 0 is printed. A whole number with min 1 reads ">= 1" after its type;
  // one with min 0 shows the bare type name.
  if (k.type == KeyType::Whole && k.min > 0) t += " >= " + std::to_string(k.min);
  return t;
}

// Appends one table row per key, and after a key with keys of its own, the rows of those, to any
// depth. The prefix carries the path down: a key x inside a list of objects named tiles is written
// `tiles[].x`, and inside a single object named box, `box.x`.
void keyRows(const std::vector<KeyDecl>& keys, const std::string& prefix, std::string& out) {
  for (const KeyDecl& k : keys) {
    out += "| `" + prefix + k.name + "` | " + cell(typeText(k)) + " | " + cell(defaultText(k)) + " | " + cell(k.meaning) + " |\n";
    // Keys nested under a Partners key get no rows; that key is described by its own row alone.
    if (!k.keys.empty() && k.type != KeyType::Partners) keyRows(k.keys, prefix + k.name + (k.type == KeyType::Objects ? "[]." : "."), out);
  }
}

// Joins labels into one line, such as "`a` first; `b` second (`c`, `d`)", where the brackets hold
// the label's children. An empty list gives "none", so the lines that use it never end in a bare
// colon.
std::string labelsText(const std::vector<LabelDecl>& labels) {
  std::string out;
  for (const LabelDecl& l : labels) {
    out += (out.empty() ? "" : "; ") + ("`" + l.label + "` " + l.meaning);
    if (!l.children.empty()) {
      std::string kids;
      for (const std::string& c : l.children) kids += (kids.empty() ? "" : ", ") + ("`" + c + "`");
      out += " (" + kids + ")";
    }
  }
  return out.empty() ? "none" : out;
}

// Appends the section of one kind or spot script: heading, sentence, key table, then a list of
// labels and steps. It ends with a blank line, so sections can be written one after another.
void kindSection(const KindDecl& k, std::string& out) {
  out += "### `" + k.name + "`" + (k.script ? " (a level script)" : "") + "\n\n";
  // The meaning is set into a sentence, so a declaration must word it to follow "The player" and
  // leave off the full stop. The same text stands alone in the summary table and in the schema's
  // description.
  out += "The player " + k.meaning + ".\n\n";
  if (k.keys.empty()) {
    out += "No keys of its own.\n\n";
  } else {
    out += "| key | type | default | meaning |\n| --- | --- | --- | --- |\n";
    keyRows(k.keys, "", out);
    out += "\n";
  }
  out += "- close-up `m<n>_1`: " + cell(labelsText(k.layout.close)) + "\n";
  out += "- scene picture `m<n>_2`: " + cell(labelsText(k.layout.picture)) + "\n";
  // offeredClose alone decides whether this line appears, and the line names both labels, so a
  // layout that sets one needs the other too.
  if (!k.layout.offeredClose.empty())
    out += "- the items it offers, `obj<k>_0`: on the close-up's `" + k.layout.offeredClose + "` and the picture's `" +
           k.layout.offeredPicture + "`\n";
  if (!k.steps.empty()) {
    std::string steps;
    for (const StepDecl& s : k.steps) {
      steps += (steps.empty() ? "" : "; ") + s.what;
      // A step without a tap shows just what it does, and its label is then not shown. With a tap
      // t and a label b it reads "(tap `t` on `b`)".
      if (!s.tap.empty()) steps += " (tap `" + s.tap + "`" + (s.label.empty() ? "" : " on `" + s.label + "`") + ")";
    }
    out += "- steps: " + steps + "\n";
  }
  out += "\n";
}

}  // namespace

// Completes the skeleton in two places: the "spot" definition, which the scene definition already
// refers to but which does not exist until it is added here, and the entries of the "scripts"
// list. The skeleton must stay valid JSON, as parse throws on a mistake in it.
Json levelSchema() {
  Json schema = Json::parse(kSkeleton);
  Json kinds = Json::array();
  for (const auto& [name, k] : declaredKinds()) kinds.push_back(name);
  // "script" is added by hand as the kind under which the declared spot scripts are reached.
  kinds.push_back("script");
  Json scripts = Json::array();
  for (const auto& [name, k] : declaredScripts()) scripts.push_back(name);
  Json cases = Json::array();
  for (const auto& [name, k] : declaredKinds()) cases.push_back(kindCase(k, "kind", name));
  // A script spot is checked in two stages. This case makes "script" required and limits it to the
  // declared names; the cases added after it then choose the keys by that name. So a spot of kind
  // "script" with an unknown script name fails here, on the enum.
  cases.push_back({{"if", {{"properties", {{"kind", {{"const", "script"}}}}}, {"required", {"kind"}}}},
                   {"then", {{"required", {"script"}}, {"properties", {{"script", {{"enum", scripts}}}}}}}});
  for (const auto& [name, k] : declaredScripts()) cases.push_back(kindCase(k, "script", name));
  // Closed with unevaluatedProperties, because additionalProperties looks only at the properties
  // beside it and would refuse the keys that the allOf cases bring in. The shared keys are written
  // out here and not read from commonSpotKeys(), so a new shared key has to be added in this block
  // as well.
  schema["$defs"]["spot"] = {
      {"type", "object"},
      {"required", {"kind"}},
      {"description", "a zoom spot: its kind and the keys its kind declares (docs/levels.md)"},
      {"properties",
       {{"kind", {{"enum", kinds}}},
        {"completion",
         {{"type", "array"},
          {"items", {{"$ref", "#/$defs/condition"}}},
          {"description", "what closes the spot; empty or absent: never closes"}}},
        {"note", {{"type", "string"}}},
        {"art", {{"type", "object"}}}}},
      {"allOf", cases},
      {"unevaluatedProperties", false}};
  // A room script's entry: its name and the keys it declares.
  Json roomNames = Json::array(), roomCases = Json::array();
  for (const auto& [name, r] : roomScripts()) {
    roomNames.push_back(name);
    // A room script has no layout or steps, so it is dressed as a kind with just the fields
    // kindCase() reads.
    roomCases.push_back(kindCase(KindDecl{.name = name, .meaning = r.meaning, .keys = r.keys}, "script", name));
  }
  // A reference into the schema, so the assignments below change the skeleton's own entry.
  // "properties" is replaced whole, while "type" and "required" stay as the skeleton has them;
  // that is what still makes "script" compulsory in an entry.
  Json& scriptEntry = schema["properties"]["scripts"]["items"];
  scriptEntry["properties"] = {{"script", {{"enum", roomNames}}}, {"note", {{"type", "string"}}}};
  scriptEntry["allOf"] = roomCases;
  // As for spots, this must be the unevaluated form, or the keys of the matching case would be
  // refused.
  scriptEntry["unevaluatedProperties"] = false;
  return schema;
}

// Gathers the declarations as data in four lists. Kinds and spot scripts are written out in full
// by declarationJson().
Json kindsData() {
  Json out{{"kinds", Json::array()}, {"scripts", Json::array()}, {"commonKeys", Json::array()}};
  for (const auto& [name, k] : declaredKinds()) out["kinds"].push_back(declarationJson(k));
  for (const auto& [name, k] : declaredScripts()) out["scripts"].push_back(declarationJson(k));
  out["roomScripts"] = Json::array();
  for (const auto& [name, r] : roomScripts()) {
    Json j = declarationJson(KindDecl{.name = name, .meaning = r.meaning, .keys = r.keys});
    out["roomScripts"].push_back({{"name", name}, {"meaning", r.meaning}, {"keys", j["keys"]}});
  }
  // Shared keys carry a name, a meaning and whether they are required, but no type or default.
  for (const KeyDecl& k : commonSpotKeys()) out["commonKeys"].push_back({{"name", k.name}, {"meaning", k.meaning}, {"required", k.required}});
  return out;
}

// Writes the reference in a fixed order: the table of kinds, the rules shared by spots, a section
// per kind, per spot script and per room script. The order within each group is that of its
// registry.
std::string kindsReference() {
  std::string out = "| kind | what the player does | keys |\n| --- | --- | --- |\n";
  for (const auto& [name, k] : declaredKinds()) {
    std::string keys;
    for (const KeyDecl& key : k.keys) keys += (keys.empty() ? "" : ", ") + ("`" + key.name + "`");
    out += "| `" + name + "` | " + cell(k.meaning) + " | " + (keys.empty() ? "none" : keys) + " |\n";
  }
  // Spot scripts share this single row in the table; their own keys are listed in their sections
  // further down.
  out += "| `script` | a behaviour of one level only (below) | `script` and the script's own |\n\n";
  out += "Every spot may also carry `completion`, `note` and `art`. A key marked required must be there; any "
         "other takes its default when left out. A key no kind declares is refused, with the names the kind knows.\n\n";
  for (const auto& [name, k] : declaredKinds()) kindSection(k, out);
  out += "The level scripts' spots (`\"kind\": \"script\"`):\n\n";
  for (const auto& [name, k] : declaredScripts()) kindSection(k, out);
  out += "The room scripts (entries of the level's `scripts`, `{\"script\": name, ...its keys}`):\n\n";
  // Room scripts do not go through kindSection(), which would speak of the player and list
  // close-up and picture labels. Their meaning stands as a sentence of its own, so it must be
  // worded to start one, again without the full stop.
  for (const auto& [name, r] : roomScripts()) {
    out += "### `" + name + "` (a room script)\n\n" + cell(r.meaning) + ".\n\n";
    out += "| key | type | default | meaning |\n| --- | --- | --- | --- |\n";
    keyRows(r.keys, "", out);
    out += "\n";
  }
  return out;
}

// Both marks are kept and only the text between them is replaced, so the result can be passed in
// again with a newer reference. The marks must be found exactly as the constants spell them.
std::string withKindsReference(const std::string& doc, const std::string& reference) {
  std::size_t b = doc.find(kKindsBegin), e = doc.find(kKindsEnd);
  // An end mark that comes before the begin mark counts as missing. A caller must test for ""
  // before writing the result, or it would empty the document.
  if (b == std::string::npos || e == std::string::npos || e < b) return "";
  // Moves from the start of the begin mark to just past it, so that the first substr keeps the
  // mark.
  b += std::string(kKindsBegin).size();
  return doc.substr(0, b) + "\n\n" + reference + doc.substr(e);
}

}  // namespace kh
