/*
 * Keeps three constant lists, each built on the first call of its function and handed out by
 * reference afterwards, so callers share one copy that lives until the program ends. Character
 * entries put a short Latin key before the Chinese name, such as zqj before 作曲家; map entries are
 * the bare names.
 */
#include "forms/lists/character_lists.h"

namespace forms {

const std::vector<std::string>& survivorList() {
    // Two names with the same initials are told apart by a digit, as in js1祭司 and js2教授, so the
    // keys stay distinct within this list.
    static const std::vector<std::string> entries = {
        "zqj作曲家", "csj慈善家", "js1祭司",  "jxs机械师",  "kj空军",     "kcxz昆虫学者", "kqxc哭泣小丑",
        "kty勘探员", "ls律师",    "mn盲女",   "df大副",     "gds古董商",  "hj画家",       "jqs击球手",
        "js2教授",   "bh病患",    "mss魔术师", "mxj冒险家", "nz牛仔",     "qf前锋",       "qt囚徒",
        "rls入殓师", "smr守墓人", "tjs调酒师", "txs调香师", "wjs玩具商",  "wn舞女",       "xlxj心理学家",
        "xnh小女孩", "xsj小说家", "xye幸运儿", "xz先知",    "yb佣兵",     "yc邮差",       "yd园丁",
        "yr野人",    "ys医生",    "zjyy杂技演员", "zss咒术师", "",
    };
    return entries;
}

const std::vector<std::string>& hunterList() {
    static const std::vector<std::string> entries = {
        "akg爱哭鬼", "bb26号守卫", "cz厂长",  "bs博士",       "dkj雕刻家", "em噩梦",     "fy疯眼",
        "hd红蝶",    "hfr红夫人",  "hyzz黄衣之主", "jk杰克", "jly记录员", "lt鹿头",     "lxs蜡像师",
        "mznw梦之女巫", "nx孽蜥",  "pl破轮",  "sszh宿伞之魂", "st使徒",    "sys摄影师",  "xc小丑",
        "xtqj小提琴家", "yn渔女",  "ys隐士",  "zz蜘蛛",       "",
    };
    return entries;
}

const std::vector<std::string>& mapList() {
    static const std::vector<std::string> entries = {
        "军工厂", "红教堂", "永眠镇", "里奥的回忆", "唐人街", "圣心医院", "湖景村", "月亮河公园", "",
    };
    return entries;
}

}  // namespace forms
