#!/usr/bin/env python3
"""Writes the long Chinese sample text (UTF-8, "\n" line ends) to standard output.

The text is made of hand-written sentence parts combined by a fixed pseudo-random sequence,
so every run gives the same bytes. It has a title and a preface before eight chapter headings
of the form "第一章　山路", and it is larger than 40 KB in GBK, so that the shipped settings
(split files larger than 32 KB at chapter headings) cut it into nine pieces. The character
"章" occurs only in the headings: a body line holding it could be taken for a heading.
"""

import sys

TITLE = "山居笔记"

PREFACE = (
    "　　自序：那几年我住在山里，白天做些零碎的活计，晚上就着油灯记下一天里见到的事。"
    "记得很杂，有天气，有邻居，有菜园里的收成，也有说不清道不明的念头。"
    "如今把它们抄在一处，删去重复的，留下还能读的，算是给那段日子留一个样子。"
)

CHAPTERS = [
    ("第一章　山路", "　　上山的路只有一条，是前人用脚踩出来的，雨天滑，晴天扬尘。"
     "我第一次走它的时候背着两只箱子，走到半山腰就歇了三回。"),
    ("第二章　老屋", "　　我住的是一间老屋，土墙黑瓦，门前两级石阶被人踩得中间凹下去一块。"
     "屋主人搬到镇上去了，临走时只嘱咐了一句：屋后的那棵柿子树不要砍。"),
    ("第三章　井水", "　　村里的井在一棵大樟树底下，井口的石头磨得发亮。"
     "井水冬暖夏凉，挑回家倒进缸里，放一夜，第二天舀起来还是清凉的。"),
    ("第四章　菜园", "　　屋侧有一小块荒地，我花了半个月把它翻出来，种上青菜、萝卜和几垄豆子。"
     "隔壁的王伯站在篱笆外面看了几回，终于忍不住过来教我怎么起垄。"),
    ("第五章　雨季", "　　五月一到，雨就不肯停了。屋檐下挂着一排水帘，院子里的积水漫过了石阶。"
     "我把能挪的东西都搬到高处，然后坐在门口，看雨把远山洗成一片模糊的青色。"),
    ("第六章　集市", "　　逢五逢十，镇上有集。天不亮，山路上就有了挑担子的人，"
     "竹筐里装着鸡蛋、笋干、草药，也装着一家人一个月的盘算。"),
    ("第七章　夜读", "　　山里的夜来得早，也来得彻底。吃过晚饭，四下里便只剩下虫鸣。"
     "我把油灯拨亮一点，翻开从城里带来的旧书，一读就是半夜。"),
    ("第八章　归途", "　　离开的那天是个晴天。邻居们送到村口，往我的包里塞了笋干、茶叶和一罐腌菜。"
     "我走出很远回头看，老屋的屋顶已经隐在树后面，只看得见那棵柿子树。"),
]

TIMES = [
    "清晨", "天刚亮的时候", "午饭以后", "傍晚", "入夜以后", "第二天一早", "有一回",
    "过了几天", "月底", "那年秋天", "立夏前后", "雨停的间隙", "太阳偏西时", "半夜里",
    "晌午", "霜降那天", "赶集回来的路上", "收工以后",
]

PEOPLE = [
    "我", "隔壁的王伯", "村口的李婶", "放牛的孩子", "挑水的老汉", "我和表弟",
    "邮递员老周", "守林的赵叔", "小学的陈老师", "卖豆腐的夫妻", "几个砍柴的后生",
    "王伯的小孙女",
]

ACTIONS = [
    "沿着溪边慢慢走了一圈", "把晒干的柴火码在屋檐下", "坐在门槛上剥了一簸箕豆子",
    "去后山看了看新栽的茶树", "在井台边洗净了一篮青菜", "把漏雨的瓦片重新翻了一遍",
    "蹲在田埂上看水慢慢漫进秧田", "帮着把走失的鸭子赶回了栏里",
    "到镇上换回了一袋盐和两斤灯油", "在灶前烧了一锅热水", "修好了那扇总是吱呀作响的木门",
    "把去年的旧信一封一封重读了一遍", "背着竹篓上山采了半天蘑菇", "在院子里晒了一席红辣椒",
    "给菜园里的豆苗搭了架子", "把磨好的镰刀挂回墙上", "坐在柿子树下补一只旧箩筐",
    "绕到山那边的水库去看了看水位", "在油灯下抄完了半本药方", "把新摘的茶叶摊在竹匾里晾着",
]

SCENES = [
    "山坡上的雾一层一层往上退，露出青灰色的石头。",
    "远处传来几声狗叫，很快又安静下来。",
    "风从竹林里穿过去，沙沙的声音像有人在低声说话。",
    "屋后的溪水比前几天涨了一些，颜色也浑了。",
    "灶膛里的火渐渐小了，只剩下一点暗红。",
    "天边的云压得很低，像是随时会落下雨来。",
    "几只麻雀落在晒谷场上，跳来跳去，又一齐飞走了。",
    "月亮从山口升起来，照得院子里一片白。",
    "田里的蛙声一阵紧一阵松，直到后半夜才歇。",
    "炊烟从各家屋顶升起来，在半空里连成一片。",
    "石板路被露水打湿了，踩上去凉凉的。",
    "山那边响了一声闷雷，却迟迟不见雨点。",
    "柿子树的叶子落了一地，踩上去窸窸窣窣地响。",
    "溪边的石头上晒着几件蓝布衣裳，风一吹就鼓起来。",
]

THOUGHTS = [
    "我常想，山里的日子之所以过得慢，大概是因为每件事都要亲手去做。",
    "这样的时候，人反而不大想说话。",
    "后来回想起来，那一段日子并没有什么特别，却总也忘不掉。",
    "城里的朋友来信问我闷不闷，我想了很久，不知道该怎么回答。",
    "人在山里住久了，连说话的声音都会低下去。",
    "有些事情急不来，就像地里的庄稼，该长的时候自然会长。",
    "那时候我还不明白，安静也是要学的。",
    "一天里能做成一两件小事，心里就觉得踏实。",
    "王伯说，看天吃饭的人，眼睛总是朝上的。",
    "我把这件事记在本子上，怕过些日子就忘了。",
]

TARGET_CHAPTER_BYTES = 5600


class Sequence:
    """A fixed linear congruential sequence, the same on every platform and version."""

    def __init__(self, seed):
        self.state = seed

    def next(self, bound):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return (self.state >> 8) % bound


def sentence(seq):
    form = seq.next(5)
    if form <= 2:
        return "%s，%s%s。" % (TIMES[seq.next(len(TIMES))], PEOPLE[seq.next(len(PEOPLE))],
                             ACTIONS[seq.next(len(ACTIONS))])
    if form == 3:
        return SCENES[seq.next(len(SCENES))]
    return THOUGHTS[seq.next(len(THOUGHTS))]


def paragraph(seq):
    return "　　" + "".join(sentence(seq) for _ in range(4 + seq.next(4)))


def gbk_size(lines):
    return sum(len(line.encode("gbk")) + 2 for line in lines)


def main():
    seq = Sequence(20240521)
    lines = [TITLE, "", PREFACE, ""]
    for heading, opening in CHAPTERS:
        chapter = [heading, opening]
        while gbk_size(chapter) < TARGET_CHAPTER_BYTES:
            chapter.append(paragraph(seq))
        chapter.append("")
        lines.extend(chapter)
    for line in lines:
        if "章" in line and line not in (h for h, _ in CHAPTERS):
            sys.exit("a body line holds the heading keyword: " + line)
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
